/*
 * Wraps the offscreen display so that a test can drive a program's windows and look at what they
 * did. CountingDisplay hands out RecordingWindow and HeadlessCursor objects, which note what
 * passes through and forward to the real ones inside. The notes live in the display, or in
 * HeadlessSystem for the presented log, and HeadlessSystem reads them back by the form's handle.
 * Input goes the other way, as messages posted to events_ for that handle. If no offscreen display
 * opens, counting_ stays null and the queries answer with empty defaults.
 */
#include "tests/support/HeadlessSystem.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "w/media/WCursorImage.h"
#include "w/platform/WPlatform.h"
#include "w/system/WExecutable.h"
#include "w/window/WDisplay.h"

// A pointer shape as the test sees it: the image it was made from. The offscreen driver
// cannot make pointers of its own, so there is often none inside.
class HeadlessCursor final : public WNativeCursor {
  public:
    HeadlessCursor(std::unique_ptr<WNativeCursor> inner, const WCursorImage& image)
        : inner_(std::move(inner)), image_(image) {}
    WNativeCursor* Inner() const { return inner_.get(); }
    const WCursorImage& Image() const { return image_; }

  private:
    std::unique_ptr<WNativeCursor> inner_;
    WCursorImage image_;
};

namespace {
// An offscreen window that logs what it is asked to show.
class RecordingWindow final : public WNativeWindow {
  public:
    // Everything taken by reference belongs to the display or the system, so both must outlive the
    // window. The logging flag is a reference too, so that ClearPresentedLog also switches on
    // logging for windows already made.
    RecordingWindow(std::unique_ptr<WNativeWindow> inner, WHandle handle,
                    std::vector<HeadlessSystem::Presented>& log, const bool& logging,
                    std::map<WHandle, int>& raises, HeadlessSystem::Described& described)
        : inner_(std::move(inner)),
          handle_(handle),
          log_(log),
          logging_(logging),
          raises_(raises),
          described_(described) {}
    void SetTitle(const WString& title) override {
        described_.title = title;
        inner_->SetTitle(title);
    }
    void SetBounds(const WRect& bounds) override { inner_->SetBounds(bounds); }
    void SetVisible(bool visible) override { inner_->SetVisible(visible); }
    void Raise() override {
        ++raises_[handle_];
        inner_->Raise();
    }
    void SetOwner(WNativeWindow& owner) override {
        // The cast is unchecked: it relies on CountingDisplay wrapping each window it hands out.
        // The inner window is given the owner's inner window, since it knows nothing of the
        // wrappers.
        described_.owner = static_cast<RecordingWindow&>(owner).handle_;
        inner_->SetOwner(*static_cast<RecordingWindow&>(owner).inner_);
    }
    void SetIcons(const WBitmap& large, const WBitmap& small) override {
        // Both sizes must hold a picture to count as an icon; a large one with an empty small one
        // records false.
        described_.icon = !large.IsEmpty() && !small.IsEmpty();
        inner_->SetIcons(large, small);
    }
    WPixelSpan Framebuffer() override { return inner_->Framebuffer(); }
    void Present(const WCanvas& canvas, std::span<const WRect> dirty) override {
        // The rectangles are copied because the span belongs to the caller, while the record stays
        // until the log is cleared.
        if (logging_)
            log_.push_back({handle_, {dirty.begin(), dirty.end()}, canvas.IsAttached()});
        inner_->Present(canvas, dirty);
    }

  private:
    std::unique_ptr<WNativeWindow> inner_;
    WHandle handle_;
    std::vector<HeadlessSystem::Presented>& log_;
    const bool& logging_;
    std::map<WHandle, int>& raises_;
    HeadlessSystem::Described& described_;
};
}  // namespace

// The offscreen screen, counting the windows made on it and keeping the pointer shown.
class CountingDisplay final : public WDisplay {
  public:
    CountingDisplay(std::unique_ptr<WDisplay> inner, std::vector<HeadlessSystem::Presented>& log,
                    const bool& logging)
        : inner_(std::move(inner)), log_(log), logging_(logging) {}
    std::unique_ptr<WNativeWindow> CreateNativeWindow(WHandle handle, const WWindowKind& kind,
                                                      const WString& title,
                                                      const WRect& bounds) override {
        // Counted and announced before the inner display is asked, so a try that gives no window
        // counts as well, and the callback runs before the description is written.
        ++created;
        if (onCreated)
            onCreated();
        auto window = inner_->CreateNativeWindow(handle, kind, title, bounds);
        if (!window)
            return nullptr;
        // Handles are not used again: a window's record outlives it.
        HeadlessSystem::Described& described = descriptions[handle];
        // The window keeps a reference to this entry. Map entries stay where they are as others
        // are added, so it remains valid however many windows follow. Owner 0 and no icon hold
        // until SetOwner and SetIcons change them.
        described = {kind, title, 0, false};
        return std::make_unique<RecordingWindow>(std::move(window), handle, log_, logging_, raises,
                                                 described);
    }
    WScale Scale() const override { return inner_->Scale(); }
    // The size set by SetScreen wins; until then the inner display's own answer is used.
    WRect ScreenBounds() override { return screen ? *screen : inner_->ScreenBounds(); }
    WRect WorkArea() override { return workArea ? *workArea : inner_->WorkArea(); }
    WFontEngine& Fonts() override { return inner_->Fonts(); }
    std::unique_ptr<WNativeCursor> CreateCursor(const WCursorImage& image) override {
        // The wrapper is made even when the inner display returns no cursor, so ShownCursor can
        // still tell which image was chosen.
        return std::make_unique<HeadlessCursor>(inner_->CreateCursor(image), image);
    }
    void ShowCursor(WNativeCursor* cursor) override {
        // A null cursor casts to null, which records no image and passes null on. Otherwise shown
        // points into the cursor object itself rather than to a copy.
        auto* headless = dynamic_cast<HeadlessCursor*>(cursor);
        shown = headless ? &headless->Image() : nullptr;
        inner_->ShowCursor(headless ? headless->Inner() : nullptr);
    }
    // The desktop's clipboard of the test, never the machine's.
    void SetClipboardText(const std::string& utf8) override { clipboard = utf8; }
    std::string ClipboardText() override { return clipboard; }
    std::string clipboard;
    const WCursorImage* shown = nullptr;
    int created = 0;
    std::function<void()> onCreated;
    std::optional<WRect> screen;
    std::optional<WRect> workArea;
    std::map<WHandle, int> raises;
    std::map<WHandle, HeadlessSystem::Described> descriptions;

  private:
    std::unique_ptr<WDisplay> inner_;
    std::vector<HeadlessSystem::Presented>& log_;
    const bool& logging_;
};

// events_ keeps a reference to clock_, so clock_ has to stay declared first in the class.
HeadlessSystem::HeadlessSystem(std::int64_t utcAtStartMs, WScale scale)
    : clock_(utcAtStartMs), events_(clock_) {
    if (auto inner = WOpenDisplay("offscreen", scale)) {
        auto counting =
            std::make_unique<CountingDisplay>(std::move(inner), presented_, logPresents_);
        // These pointers are taken while the concrete type is still at hand, as display_ knows it
        // only as a WDisplay. Moving the unique_ptr does not move the object, so they stay valid
        // as long as display_ holds it.
        windowsCreated_ = &counting->created;
        counting_ = counting.get();
        onWindowCreated_ = &counting->onCreated;
        display_ = std::move(counting);
    }
}

void HeadlessSystem::OnWindowCreated(std::function<void()> callback) {
    if (onWindowCreated_)
        *onWindowCreated_ = std::move(callback);
}

void HeadlessSystem::SetScreen(const WRect& bounds, const WRect& workArea) {
    if (!counting_)
        return;
    counting_->screen = bounds;
    counting_->workArea = workArea;
}

const WCursorImage* HeadlessSystem::ShownCursor() const {
    return counting_ ? counting_->shown : nullptr;
}

std::string& HeadlessSystem::Clipboard() {
    // A reference must name some string even without a display; this one is shared by all systems
    // in that state.
    static std::string none;
    return counting_ ? counting_->clipboard : none;
}

const HeadlessSystem::Described* HeadlessSystem::DescriptionOf(const WForm& form) const {
    if (!counting_)
        return nullptr;
    const auto it = counting_->descriptions.find(form.GetHandle());
    // Points at the live entry, so later title, owner or icon changes show through it.
    return it == counting_->descriptions.end() ? nullptr : &it->second;
}

int HeadlessSystem::WindowsCreated() const {
    return windowsCreated_ ? *windowsCreated_ : 0;
}

// Defined here, where WDisplay is a complete type, because destroying display_ needs it.
HeadlessSystem::~HeadlessSystem() = default;

void HeadlessSystem::MoveMouse(const WForm& form, int x, int y) {
    WInput input;
    input.kind = WInputKind::MouseMove;
    input.x = x;
    input.y = y;
    events_.PostInput(form.GetHandle(), input);
}

void HeadlessSystem::Click(const WForm& form, int x, int y, WMouseButton button) {
    // The move comes first, so the program sees the pointer at the spot before the button goes
    // down there.
    MoveMouse(form, x, y);
    PressButton(form, x, y, button);
    ReleaseButton(form, x, y, button);
}

namespace {
WInput ButtonInput(WInputKind kind, int x, int y, WMouseButton button, unsigned modifiers = 0) {
    WInput input;
    input.kind = kind;
    input.x = x;
    input.y = y;
    input.button = button;
    input.modifiers = modifiers;
    return input;
}
}  // namespace

void HeadlessSystem::PressButton(const WForm& form, int x, int y, WMouseButton button,
                                 unsigned modifiers) {
    events_.PostInput(form.GetHandle(),
                      ButtonInput(WInputKind::ButtonDown, x, y, button, modifiers));
}

void HeadlessSystem::ReleaseButton(const WForm& form, int x, int y, WMouseButton button) {
    events_.PostInput(form.GetHandle(), ButtonInput(WInputKind::ButtonUp, x, y, button));
}

void HeadlessSystem::PressKey(const WForm& form, WKey key, unsigned modifiers) {
    WInput input;
    input.key = key;
    input.modifiers = modifiers;
    input.kind = WInputKind::KeyDown;
    events_.PostInput(form.GetHandle(), input);
    // Only the kind changes, so the release carries the same key and modifiers as the press.
    input.kind = WInputKind::KeyUp;
    events_.PostInput(form.GetHandle(), input);
}

void HeadlessSystem::Type(const WForm& form, const std::string& utf8) {
    WInput input;
    input.kind = WInputKind::Text;
    // The whole string goes as one text input, with no key presses around it.
    input.text = utf8;
    events_.PostInput(form.GetHandle(), input);
}

void HeadlessSystem::Activate(const WForm& form) {
    WInput input;
    input.kind = WInputKind::Activated;
    events_.PostInput(form.GetHandle(), input);
}

int HeadlessSystem::TimesRaised(const WForm& form) const {
    if (!counting_)
        return 0;
    const auto it = counting_->raises.find(form.GetHandle());
    // A form never raised has no entry, which reads as 0.
    return it == counting_->raises.end() ? 0 : it->second;
}

void HeadlessSystem::PressCloseBox(const WForm& form) {
    WInput input;
    input.kind = WInputKind::CloseBox;
    events_.PostInput(form.GetHandle(), input);
}

std::string CaptureDirectory() {
    return std::filesystem::path(GetExecutablePath().GetText()).parent_path().string();
}

bool CapturePng(WForm& form, const std::string& path) {
    // Painting comes before the pixels are read, so that the picture shows the form's present
    // state.
    form.PaintNow();
    const WCanvas& canvas = form.Canvas();
    const int w = canvas.DeviceWidth();
    const int h = canvas.DeviceHeight();
    std::vector<std::uint32_t> rows;
    rows.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Stride is counted in pixels and may exceed the width, so rows are copied one by one to
        // pack them. With width 3 and stride 4, row 1 starts at pixel 4 and pixels 4 to 6 are
        // taken, leaving out the padding.
        const std::uint32_t* row = canvas.Pixels() + static_cast<std::size_t>(y) *
                                                         static_cast<std::size_t>(canvas.Stride());
        rows.insert(rows.end(), row, row + w);
    }
    // Joining with an absolute path yields that path alone, so only relative ones land in the
    // capture directory.
    const std::filesystem::path where = std::filesystem::path(CaptureDirectory()) / path;
    return WritePng(where.string(), w, h, rows.data());
}
