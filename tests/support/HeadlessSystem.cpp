#include "tests/support/HeadlessSystem.h"

#include <filesystem>
#include <optional>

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

// The offscreen screen, counting the windows made on it and keeping the pointer shown.
class CountingDisplay final : public WDisplay {
  public:
    explicit CountingDisplay(std::unique_ptr<WDisplay> inner) : inner_(std::move(inner)) {}
    std::unique_ptr<WNativeWindow> CreateNativeWindow(WHandle handle, WFrameKind kind,
                                                      const WString& title,
                                                      const WRect& bounds) override {
        ++created;
        if (onCreated)
            onCreated();
        return inner_->CreateNativeWindow(handle, kind, title, bounds);
    }
    WRect ScreenBounds() override { return screen ? *screen : inner_->ScreenBounds(); }
    WRect WorkArea() override { return workArea ? *workArea : inner_->WorkArea(); }
    WFontEngine& Fonts() override { return inner_->Fonts(); }
    std::unique_ptr<WNativeCursor> CreateCursor(const WCursorImage& image) override {
        return std::make_unique<HeadlessCursor>(inner_->CreateCursor(image), image);
    }
    void ShowCursor(WNativeCursor* cursor) override {
        auto* headless = dynamic_cast<HeadlessCursor*>(cursor);
        shown = headless ? &headless->Image() : nullptr;
        inner_->ShowCursor(headless ? headless->Inner() : nullptr);
    }
    const WCursorImage* shown = nullptr;
    int created = 0;
    std::function<void()> onCreated;
    std::optional<WRect> screen;
    std::optional<WRect> workArea;

  private:
    std::unique_ptr<WDisplay> inner_;
};

HeadlessSystem::HeadlessSystem(std::int64_t utcAtStartMs) : clock_(utcAtStartMs), events_(clock_) {
    if (auto inner = WOpenDisplay("offscreen")) {
        auto counting = std::make_unique<CountingDisplay>(std::move(inner));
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

int HeadlessSystem::WindowsCreated() const {
    return windowsCreated_ ? *windowsCreated_ : 0;
}

HeadlessSystem::~HeadlessSystem() = default;

void HeadlessSystem::MoveMouse(const WForm& form, int x, int y) {
    WInput input;
    input.kind = WInputKind::MouseMove;
    input.x = x;
    input.y = y;
    events_.PostInput(form.GetHandle(), input);
}

void HeadlessSystem::Click(const WForm& form, int x, int y, WMouseButton button) {
    MoveMouse(form, x, y);
    PressButton(form, x, y, button);
    ReleaseButton(form, x, y, button);
}

namespace {
WInput ButtonInput(WInputKind kind, int x, int y, WMouseButton button) {
    WInput input;
    input.kind = kind;
    input.x = x;
    input.y = y;
    input.button = button;
    return input;
}
}  // namespace

void HeadlessSystem::PressButton(const WForm& form, int x, int y, WMouseButton button) {
    events_.PostInput(form.GetHandle(), ButtonInput(WInputKind::ButtonDown, x, y, button));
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
    input.kind = WInputKind::KeyUp;
    events_.PostInput(form.GetHandle(), input);
}

void HeadlessSystem::Type(const WForm& form, const std::string& utf8) {
    WInput input;
    input.kind = WInputKind::Text;
    input.text = utf8;
    events_.PostInput(form.GetHandle(), input);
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
    form.PaintNow();
    const WCanvas& canvas = form.Canvas();
    const std::filesystem::path where = std::filesystem::path(CaptureDirectory()) / path;
    return WritePng(where.string(), canvas.Width(), canvas.Height(), canvas.Pixels());
}
