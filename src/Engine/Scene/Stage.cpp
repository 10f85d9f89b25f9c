#include "Engine/Scene/Stage.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Tasks/FrameLoop.h"

#include <QAnimationDriver>
#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QQuickWindow>
#include <QScreen>
#include <QSvgRenderer>
#include <QThread>
#include <QTimer>
#include <private/qabstractanimation_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgrenderloop_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace VEXO::inline Engine {
namespace {

/// Width over height of the widest canvas.
constexpr qreal TabletAspect = 3.0 / 4;
constexpr QSize DefaultWindowSize{540, 960};
constexpr std::chrono::milliseconds FrameInterval{16};
/// While nothing moves: frames in a row before the loop rests, and the longest rest, which keeps a frame's time below
/// the length at which the engine's clock takes it for a stall.
constexpr int QuietFramesBeforeRest = 4;
constexpr TimeSpan LongestRest = 250_ms;
/// How long a window's update waits at most for the render thread's swap of the frame before.
constexpr std::chrono::milliseconds LongestSwapWait{50};
/// Above the window, in the screen's units: what a title bar takes.
constexpr float TitleBarAllowance = 48;

QQuickItem* canvas = nullptr;

class Window : public QQuickWindow {
public:
    Window() {
        QObject::connect(
            this, &QQuickWindow::beforeSynchronizing, this, [this] { _isStirred = true; }, Qt::DirectConnection);
        // Only a render thread of its own swaps while the main thread goes on.
        QObject::connect(
            this, &QQuickWindow::beforeRendering, this,
            [this] {
                if (QThread::currentThread() != thread())
                    _isSwapPending = true;
            },
            Qt::DirectConnection);
        QObject::connect(
            this, &QQuickWindow::frameSwapped, this,
            [this] {
                _isSwapPending = false;
                if (_isUpdateOwed.exchange(false))
                    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
            },
            Qt::DirectConnection);
        _owedUpdateLimit.setSingleShot(true);
        _owedUpdateLimit.setInterval(LongestSwapWait);
        QObject::connect(&_owedUpdateLimit, &QTimer::timeout, this, [this] {
            if (_isUpdateOwed.exchange(false)) {
                _isSwapPending = false;
                QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
            }
        });
    }

    bool IsDrawing = false;

    /// Whether an event has come to the window, or it has drawn a frame, since the last time this was asked.
    bool WasStirred() { return _isStirred.exchange(false); }

private:
    bool event(QEvent* event) override {
        _isStirred = true;
        // Input, a new size or a new standing is for the frames to answer at once.
        if (event->type() != QEvent::UpdateRequest)
            FrameLoop::Wake();
        switch (event->type()) {
        case QEvent::UpdateRequest:
            if (!IsDrawing || DefersUpdate())
                return true;
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Refused touches come back as mouse events of the first finger.
            event->ignore();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            RouteMouse(static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::MouseButtonDblClick:
            // Each of its two presses has been delivered by itself.
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (const auto& key = static_cast<QKeyEvent&>(*event); !key.isAutoRepeat())
                PointerRouter::KeyChanged(key.key(), event->type() == QEvent::KeyPress);
            break;
        default:
            break;
        }
        return QQuickWindow::event(event);
    }

    /// A sync waits for the render thread to swap its last frame, which a throttled swap holds for most of a frame's
    /// interval: the main thread would wait there, and the server's replies with it. The update comes once the swap
    /// is done, and by `LongestSwapWait` at the latest, should no swap come.
    bool DefersUpdate() {
        if (!_isSwapPending)
            return false;
        _isUpdateOwed = true;
        // The swap may have ended meanwhile, and seen nothing owed.
        if (!_isSwapPending && _isUpdateOwed.exchange(false))
            return false;
        _owedUpdateLimit.start();
        return true;
    }

    std::atomic<bool> _isStirred = false;
    std::atomic<bool> _isSwapPending = false;
    std::atomic<bool> _isUpdateOwed = false;
    QTimer _owedUpdateLimit;

    static void RouteMouse(const QMouseEvent& event) {
        const Vector2 position = SceneToCanvas(event.position());
        if (event.type() == QEvent::MouseMove)
            PointerRouter::Move(position);
        else if (event.button() == Qt::LeftButton)
            event.isBeginEvent() ? PointerRouter::Press(position) : PointerRouter::Release(position);
    }
};

/// Moves the animations of layouts in the engine's frames, by its clock.
class SteppedAnimations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return (Time::RealtimeSinceStartup() - _start).WholeMilliseconds(); }

private:
    void start() override {
        _start = Time::RealtimeSinceStartup();
        QAnimationDriver::start();
    }

    TimeSpan _start;
};

/// A warning from a layout is a defect of ours, and so is an object used on a thread that it does not belong to, such
/// as one made while the render thread draws; Qt's other messages are about the machine.
void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool isOurs =
        message.contains(".qml") || message.contains("different thread") || message.contains("another thread");
    const LogType level = isOurs ? LogType::Error : LogType::Warning;
    if (type != QtDebugMsg || level == LogType::Error)
        Console::Write(level, "[Canvas] " + message.toStdString());
}

void UseGameFont() {
    QFont font;
    font.setFamilies({"Inter", "Noto Sans CJK KR", "Noto Sans Thai"});
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
}

/// Starts on what the first layout needs and the main thread would otherwise wait for: the list of layouts. It is safe
/// to share between threads: the main thread takes it over, or waits for it, when it asks.
std::jthread PrepareFirstLayout() {
    return std::jthread([] {
        try {
            LayoutFiles();
        } catch (const std::exception&) {
            // The main thread meets the same fault when it asks for the list.
        }
    });
}

/// Fills Qt's font database, for which fontconfig reads its configuration and every installed font's entry: more CPU
/// than the rest of the start to the first frame. The first layout draws no text, so this waits until that frame is
/// out, and is done long before the next screen's first text; a text asked for meanwhile waits for it. fontconfig reads
/// the environment here, so nothing may change it once the platform has started (lint-structure).
std::jthread FillFontDatabase() {
    return std::jthread([] { QFontDatabase::families(); });
}

/// The game's emblem, for the title bar and the task switcher, in the sizes that they ask for.
QIcon GameIcon() {
    QSvgRenderer emblem(QString::fromStdString(Paths::Content() + "/art/brand/emblem.svg"));
    QIcon icon;
    for (const int side : {32, 64, 128}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QSizeF size = QSizeF(emblem.defaultSize()).scaled(side, side, Qt::KeepAspectRatio);
        emblem.render(&painter, {{(side - size.width()) / 2, (side - size.height()) / 2}, size});
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

bool IsOffscreen() {
    return QGuiApplication::platformName() == "offscreen";
}

ulong Timestamp() {
    return static_cast<ulong>(Time::RealtimeSinceStartup().WholeMilliseconds());
}

} // namespace

/// The window of the stage before, where windows are kept between stages.
std::unique_ptr<Window> keptWindow;
bool keepsWindows = false;

struct Stage::Parts {
    std::unique_ptr<Window> OwnView = keepsWindows && keptWindow ? std::move(keptWindow) : std::make_unique<Window>();
    Window& View = *OwnView;
    SteppedAnimations Animations;
    std::vector<Subscription> Phases;
    QtMessageHandler OuterMessageHandler = nullptr;
    Qt::MouseButtons Buttons;
    bool IsPaused = false;
    int QuietFrames = 0;
    /// When the loop began to rest, while it does.
    std::optional<std::chrono::steady_clock::time_point> RestFrom;
    /// Last, so that they are joined before the rest goes.
    std::jthread Preparation;
    std::jthread Fonts;

    /// Has the frames advance the layouts' animations, in a window too. Qt's threaded render loop would advance them
    /// after each sync and ask for the next sync at once, so that while one runs the main thread waits a second time
    /// in a beat, until the render thread's next slot, before the beat's own work.
    void TakeOverAnimations() {
        QUnifiedTimer& timer = *QUnifiedTimer::instance(true);
        if (QAnimationDriver* loops = QQuickWindowPrivate::get(&View)->windowManager->animationDriver();
            loops && timer.canUninstallAnimationDriver(loops))
            loops->uninstall();
        Animations.install();
    }

    void FitCanvas() {
        const QSizeF window = View.size().expandedTo({1, 1});
        const qreal scale = std::min(window.width() / ReferenceSize.X, window.height() / ReferenceSize.Y);
        const qreal height = window.height() / scale;
        canvas->setScale(scale);
        canvas->setSize({std::min(window.width() / scale, height * TabletAspect), height});
        canvas->setX(std::round((window.width() - canvas->width() * scale) / 2));
    }

    void JoinFrameLoop() {
        const auto onPhase = [this](FramePhase phase, std::function<void()> callback) {
            Phases.push_back(FrameLoop::OnPhase(phase, std::move(callback)));
        };
        onPhase(FramePhase::FixedUpdate, &ComponentHost::FixedUpdate);
        onPhase(FramePhase::Update, &PointerRouter::BeginFrame);
        onPhase(FramePhase::ComponentUpdate, [this] {
            if (Animations.isRunning())
                Animations.advance();
            ComponentHost::StartPending();
            ComponentHost::Update();
            Tweens::Advance(Time::DeltaTime());
        });
        onPhase(FramePhase::LateUpdate, [] {
            ComponentHost::StartPending();
            ComponentHost::LateUpdate();
        });
        onPhase(FramePhase::EndOfFrame, [this] {
            ComponentHost::DestroyPending();
            ComponentHost::StartPending();
            PolishWindow(View);
        });
    }

    /// One frame, and then the time to the next: a frame's interval while anything moves on the screen, comes in or
    /// looks at each frame; once nothing has for a few frames, until the first timed wait is due.
    void Beat(QTimer& heartbeat) {
        const auto beganAt = std::chrono::steady_clock::now();
        const auto rested = RestFrom ? beganAt - *RestFrom - FrameInterval : std::chrono::steady_clock::duration();
        FrameLoop::NoteRest(
            TimeSpan::FromMilliseconds(std::max(0.0, std::chrono::duration<double, std::milli>(rested).count())));
        RestFrom.reset();
        FrameLoop::RunFrame();
        const bool isMoving =
            View.WasStirred() || Animations.isRunning() || Tweens::IsAnyRunning() || Input::IsPointerPressed();
        QuietFrames = isMoving ? 0 : QuietFrames + 1;
        auto interval = FrameInterval;
        if (QuietFrames >= QuietFramesBeforeRest) {
            const TimeSpan rest = std::min(FrameLoop::Slack().value_or(LongestRest), LongestRest);
            interval =
                std::max(FrameInterval, std::chrono::milliseconds(std::lround(std::ceil(rest.TotalMilliseconds()))));
        }
        if (heartbeat.interval() != interval.count())
            heartbeat.start(interval);
        if (interval > FrameInterval)
            RestFrom = std::chrono::steady_clock::now();
    }

    /// Brings a rest to its end.
    void Wake(QTimer& heartbeat) {
        QuietFrames = 0;
        if (heartbeat.interval() > FrameInterval.count())
            heartbeat.start(0);
    }

    void ReportStanding() {
        QObject::connect(&View, &QWindow::activeChanged, &View, [this] {
            if (!View.isActive())
                PointerRouter::Cancel();
            Console::Guarded([&] { Device::FocusChanged().Invoke(View.isActive()); });
        });
        QObject::connect(&View, &QWindow::visibilityChanged, &View, [this](QWindow::Visibility visibility) {
            const bool isPaused = visibility == QWindow::Minimized;
            if (std::exchange(IsPaused, isPaused) != isPaused)
                Console::Guarded([&] { Device::PauseChanged().Invoke(isPaused); });
        });
    }

    void SendMouse(QEvent::Type type, Vector2 position) {
        if (type != QEvent::MouseMove)
            Buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        const QPointF point = CanvasToScene(position);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            &View, Timestamp(), point, View.mapToGlobal(point), Buttons,
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
    }

    void SendKey(QEvent::Type type, Key key) {
        constexpr Qt::Key Codes[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Backspace};
        QKeyEvent event(type, Codes[static_cast<std::size_t>(key)], Qt::NoModifier);
        QCoreApplication::sendEvent(&View, &event);
    }
};

QQuickItem& CanvasItem() {
    if (!canvas)
        throw InvalidOperationError("There is no stage to put nodes on.");
    return *canvas;
}

Vector2 SceneToCanvas(QPointF point) {
    const QPointF onCanvas = CanvasItem().mapFromScene(point);
    return {static_cast<float>(onCanvas.x()), static_cast<float>(canvas->height() - onCanvas.y())};
}

QPointF CanvasToScene(Vector2 point) {
    return CanvasItem().mapToScene({point.X, CanvasItem().height() - point.Y});
}

Stage::Stage() : _parts(std::make_unique<Parts>()) {
    if (canvas)
        throw InvalidOperationError("There is a stage already.");
    _parts->OuterMessageHandler = qInstallMessageHandler(&LogQtMessage);
    _parts->TakeOverAnimations();
    UseGameFont();
    _parts->Preparation = PrepareFirstLayout();

    Window& view = _parts->View;
    view.setTitle("Vexo");
    if (!IsOffscreen())
        view.setIcon(GameIcon());
    view.setColor(Qt::black);
    view.setMinimumSize(DefaultWindowSize / 2);
    canvas = std::make_unique<QQuickItem>(view.contentItem()).release();
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);
    for (const auto signal : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(&view, signal, canvas, [this] { _parts->FitCanvas(); });

    if (IsOffscreen()) {
        view.resize(DefaultWindowSize);
    } else {
        const QRect room = view.screen()->availableGeometry();
        const Vector2 size =
            WindowSizeFor({float(room.width()), float(room.height())}, float(view.screen()->devicePixelRatio()));
        view.resize(int(size.X), int(size.Y));
        view.setPosition(room.center() - QPoint(view.width(), view.height()) / 2 +
                         QPoint(0, int(TitleBarAllowance) / 2));
    }
    _parts->FitCanvas();
    view.show();
    view.requestActivate();
    QCoreApplication::processEvents();

    _parts->JoinFrameLoop();
    _parts->ReportStanding();
}

Stage::~Stage() {
    QObject::disconnect(&_parts->View, nullptr, &_parts->View, nullptr);
    ComponentHost::DestroyNow(*canvas);
    canvas = nullptr;
    Tweens::Reset();
    PointerRouter::Reset();
    qInstallMessageHandler(_parts->OuterMessageHandler);
    if (keepsWindows)
        keptWindow = std::move(_parts->OwnView);
}

void Stage::KeepWindows() {
    keepsWindows = true;
}

Vector2 Stage::WindowSizeFor(Vector2 room, float devicePixelRatio) {
    constexpr float Scales[] = {1, 3.f / 4, 2.f / 3, 1.f / 2, 1.f / 3, 1.f / 4};
    const float ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const Vector2 free{room.X, room.Y - TitleBarAllowance};
    for (const float scale : Scales) {
        const Vector2 size{std::round(ReferenceSize.X * scale / ratio), std::round(ReferenceSize.Y * scale / ratio)};
        if (size.X <= free.X && size.Y <= free.Y)
            return size;
    }
    const float fitted = std::max(std::min(free.X / ReferenceSize.X, free.Y / ReferenceSize.Y), 0.f);
    return {std::floor(ReferenceSize.X * fitted), std::floor(ReferenceSize.Y * fitted)};
}

Vector2 Stage::CanvasSize() {
    return Node::Canvas().Rect().Size();
}

Bounds Stage::SafeArea() {
    return {{}, CanvasSize()};
}

float Stage::CanvasScale() {
    return static_cast<float>(CanvasItem().scale() * CanvasItem().window()->effectiveDevicePixelRatio());
}

void Stage::DrawAhead(const std::string& name) {
    if (const Sprite art = Sprite::Load(name)) {
        const QSize pixels = (CanvasItem().size() * CanvasScale()).toSize();
        Engine::DrawAhead(art, DrawnSize(QSizeF(art.Width(), art.Height()), pixels, Qt::KeepAspectRatioByExpanding));
    }
}

void Stage::Clear() {
    Node::Canvas().DestroyChildren();
    ComponentHost::DestroyPending();
}

void Stage::Run() {
    _parts->View.IsDrawing = true;
    QEvent firstDraw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&_parts->View, &firstDraw);
    if (!_parts->Fonts.joinable())
        _parts->Fonts = FillFontDatabase();

    // Qt draws only when something has changed, and while nothing moves the frames rest.
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.callOnTimeout([&] { _parts->Beat(heartbeat); });
    FrameLoop::OnWake([&] { _parts->Wake(heartbeat); });
    const ScopeExit unhook([] { FrameLoop::OnWake(nullptr); });
    heartbeat.start(FrameInterval);
    QGuiApplication::exec();
}

void Stage::Resize(int width, int height) {
    _parts->View.resize(width, height);
    QCoreApplication::processEvents();
}

bool Stage::IsAnimating() const {
    return _parts->Animations.isRunning();
}

void Stage::SaveScreenshot(const std::string& path) {
    QBuffer png;
    _parts->View.grabWindow().save(&png, "PNG");
    Files::Write(path, png.data().toStdString());
}

Color Stage::PixelAt(Vector2 position) {
    return FromQt(_parts->View.grabWindow().pixelColor(CanvasToScene(position).toPoint()));
}

std::vector<Color> Stage::PixelsAt(const std::vector<Vector2>& positions) {
    const QImage picture = _parts->View.grabWindow();
    std::vector<Color> pixels;
    pixels.reserve(positions.size());
    for (const Vector2 position : positions)
        pixels.push_back(FromQt(picture.pixelColor(CanvasToScene(position).toPoint())));
    return pixels;
}

void Stage::PressPointer(Vector2 position) {
    _parts->SendMouse(QEvent::MouseButtonPress, position);
}

void Stage::MovePointer(Vector2 position) {
    _parts->SendMouse(QEvent::MouseMove, position);
}

void Stage::ReleasePointer(Vector2 position) {
    _parts->SendMouse(QEvent::MouseButtonRelease, position);
}

void Stage::TurnWheel(Vector2 position, int notches) {
    constexpr int NotchAngle = 120;
    const QPointF point = CanvasToScene(position);
    QWindowSystemInterface::handleWheelEvent(&_parts->View, Timestamp(), point, _parts->View.mapToGlobal(point), {},
                                             {0, notches * NotchAngle});
    QWindowSystemInterface::flushWindowSystemEvents();
}

void Stage::PressKey(Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

void Stage::HoldKey(Key key) {
    _parts->SendKey(QEvent::KeyPress, key);
}

void Stage::ReleaseKey(Key key) {
    _parts->SendKey(QEvent::KeyRelease, key);
}

void Stage::TypeText(const std::string& text) {
    for (const char32_t character : QString::fromStdString(text).toStdU32String()) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(&_parts->View, &event);
    }
}

std::vector<Text> Stage::LabelsIn(const Node& root) {
    std::vector<Text> labels;
    for (QQuickItem* item : Subtree(ItemOf(root))) {
        if (item->isVisible() && item->property("markup").isValid() && !item->property("text").toString().isEmpty())
            labels.emplace_back(NodeOf(item));
    }
    return labels;
}

} // namespace VEXO::inline Engine
