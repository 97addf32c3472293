/*
 * Shows picture resources in a real dialog and through the decode-ahead class, and checks sizes,
 * pixels and what an unknown name leaves behind. The dialog tests load the splash template into a
 * small form whose create event binds the box and then runs a callback set by the test. That
 * callback shows the picture, checks the box and queues a press on the close box, which ends the
 * dialog. Two of the prefetch tests need no window: they compare a taken bitmap with one decoded
 * directly, once with the decoder held up on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "assets/PicturePrefetch.h"
#include "assets/PictureResource.h"
#include "tests/support/HeadlessSystem.h"
#include "tests/support/RunInProgram.h"
#include "w/window/WDialog.h"
#include "w/window/WPictureBox.h"

namespace {

// The splash template's one item is a picture control, as every picture box is.
struct PictureForm : WDialog {
    WPictureBox box;
    // Must be set before LoadWindow: the create event calls it without asking, and an empty
    // std::function throws.
    std::function<void()> onCreate;
    PictureForm() {
        CreateEvent.Attach(this, &PictureForm::Created);
        CloseEvent.Attach(this, &PictureForm::Closed);
    }
    bool Created(WObject*, WEventData*) {
        // 101 is the template's picture item, the number that the splash binds too. The bind comes
        // first because the callback already uses the box.
        box.Bind(this, 101);
        onCreate();
        return false;
    }
    bool Closed(WObject*, WEventData*) {
        EndDialog(0);
        return true;
    }
};

struct PictureTest : ::testing::TestWithParam<std::tuple<std::string, int, int>> {};

TEST_P(PictureTest, TheBoxTakesThePicturesSizeAndKeepsItsCorner) {
    const std::string name = std::get<0>(GetParam());
    const int width = std::get<1>(GetParam());
    const int height = std::get<2>(GetParam());
    HeadlessSystem system;
    RunInProgram(system, [&] {
        PictureForm form;
        form.onCreate = [&] {
            // A corner away from zero, so that a picture that moved the box would show: SPLASH
            // must end as 7, 9, 350, 400.
            form.box.SetLeft(7);
            form.box.SetTop(9);
            ShowPictureResource(name.c_str(), &form.box);
            EXPECT_EQ(form.box.GetRectangle(), (WRect{7, 9, width, height}));
            system.Script().WhenIdle([&] { system.PressCloseBox(form); });
        };
        form.LoadWindow(nullptr, "ID_Splash");
    });
}

// The resource table asks for h3 as H3, so finding it here too means that the case of a name does
// not count.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest,
                         ::testing::Values(std::make_tuple(std::string("SPLASH"), 350, 400),
                                           std::make_tuple(std::string("h3"), 68, 80),
                                           std::make_tuple(std::string("S3"), 54, 80),
                                           std::make_tuple(std::string("ZUB"), 230, 75)));

TEST(PictureResourceTest, AMissingPictureLeavesTheBoxItsOwn) {
    HeadlessSystem system;
    RunInProgram(system, [&] {
        PictureForm form;
        form.onCreate = [&] {
            // The first picture gives the box something to lose: after the unknown name it must
            // still have H2 and its width of 119.
            ShowPictureResource("H2", &form.box);
            ShowPictureResource("NICHTDA", &form.box);
            EXPECT_EQ(form.box.GetBitmap().GetWidth(), 119);
            EXPECT_EQ(form.box.GetWidth(), 119);
            system.Script().WhenIdle([&] { system.PressCloseBox(form); });
        };
        form.LoadWindow(nullptr, "ID_Splash");
    });
}

// Decoded ahead or not, the same picture: the first take gets the thread's, a second
// decodes again; a name without a picture gives none either way; a prefetch nobody takes
// ends with its thread.
TEST(PicturePrefetchTest, TakesWhatTheResourceDecodesTo) {
    for (const char* name : {"SPLASH", "h3", "NICHTDA"}) {
        SCOPED_TRACE(name);
        WBitmap expected;
        const bool exists = LoadPictureResource(name, expected);
        PicturePrefetch prefetch(name);
        EXPECT_EQ(prefetch.Name(), name);
        for (int take = 0; take < 2; ++take) {
            WBitmap taken;
            EXPECT_EQ(prefetch.Take(taken), exists);
            // Asserted, not just expected: the comparison below reads count pixels from both
            // bitmaps and would run past the end of a smaller one.
            ASSERT_EQ(taken.GetWidth(), expected.GetWidth());
            ASSERT_EQ(taken.GetHeight(), expected.GetHeight());
            const std::size_t count = static_cast<std::size_t>(taken.GetWidth()) *
                                      static_cast<std::size_t>(taken.GetHeight());
            EXPECT_EQ(taken.IsEmpty(), !exists);
            if (exists) {
                EXPECT_TRUE(
                    std::equal(taken.GetPixels(), taken.GetPixels() + count, expected.GetPixels()));
            }
        }
    }
    PicturePrefetch untaken("SPLASH");
}

// Taken while the thread still decodes, the picture has its size at once, and its pixels
// once the decoding is done: the take does not wait for them.
TEST(PicturePrefetchTest, ATakeWhileTheThreadDecodesGivesTheSizeAtOnce) {
    // Declared before the prefetch and so destroyed after it, because the thread's callback uses
    // them by reference.
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool released = false;
    bool gaveUp = false;
    PicturePrefetch prefetch("SPLASH", [&](const char* name, WBitmap& bitmap) {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        // A take that waited for the decoding would never release it: the bound says so.
        gaveUp = !changed.wait_for(lock, std::chrono::seconds(60), [&] { return released; });
        return LoadPictureResource(name, bitmap);
    });
    {
        // Take must come while the callback is inside its wait. The predicate also covers a thread
        // that had started before this line, whose notification nobody heard.
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started; });
    }
    WBitmap taken;
    EXPECT_TRUE(prefetch.Take(taken));
    EXPECT_EQ(taken.GetWidth(), 350);
    EXPECT_EQ(taken.GetHeight(), 400);
    {
        // Set under the lock, so that the callback cannot miss it between testing the flag and
        // going to sleep.
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    WBitmap expected;
    ASSERT_TRUE(LoadPictureResource("SPLASH", expected));
    // The pixels need the finished decoding, so they are read after the release; earlier, the read
    // would hold up the very release it waits for.
    EXPECT_TRUE(
        std::equal(expected.GetPixels(), expected.GetPixels() + 350 * 400, taken.GetPixels()));
    EXPECT_FALSE(gaveUp);
}

TEST(PicturePrefetchTest, TheBoxTakesThePrefetchedPicture) {
    HeadlessSystem system;
    RunInProgram(system, [&] {
        PictureForm form;
        PicturePrefetch prefetch("ZUB");
        form.onCreate = [&] {
            form.box.SetLeft(7);
            form.box.SetTop(9);
            ShowPictureResource(prefetch, &form.box);
            EXPECT_EQ(form.box.GetRectangle(), (WRect{7, 9, 230, 75}));
            system.Script().WhenIdle([&] { system.PressCloseBox(form); });
        };
        form.LoadWindow(nullptr, "ID_Splash");
    });
}

TEST(PictureResourceTest, TheBannerIsTheOneBitTitleBitmap) {
    WBitmap banner;
    ASSERT_TRUE(LoadBitmapResource(100, banner));
    EXPECT_EQ(banner.GetWidth(), 224);
    EXPECT_EQ(banner.GetHeight(), 99);
    for (int y = 0; y < banner.GetHeight(); ++y) {
        for (int x = 0; x < banner.GetWidth(); ++x) {
            // The mask drops the top byte, so only the colour counts: black or white, as one bit
            // per pixel allows.
            const std::uint32_t p = banner.GetPixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(p == 0 || p == 0xFFFFFF) << x << "," << y;
        }
    }
    // 101 exists as a cursor, which must not be found as a bitmap.
    EXPECT_FALSE(LoadBitmapResource(101, banner));
}

}  // namespace
