/*
 * Turns QML layouts into templates, items and plain values. One engine serves the whole process
 * and is started by the first call that needs it; it learns layouts by name, either one with what
 * it mentions, for reading ahead, or the whole set. `Load` compiles a layout once and keeps it,
 * `Instantiate` creates its items under a parent, and `LayoutValue` wraps what the engine holds
 * and converts it when it is read. The engine and the record of registered layouts are shared
 * without a lock, so these calls belong on the engine's thread.
 */
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/Qt/Items.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>

namespace VEXO::inline Engine {
namespace {

// `FromSource` writes this name out in its import line, so the two must change together.
constexpr const char* Module = "Vexo";
constexpr const char* ThemeName = "Theme";

/// The QML engine and what it has compiled. It outlives a stage, so that the next one starts at once.
struct Runtime {
    // Declared first and so destroyed last: the components still in `Ahead` refer to it.
    QQmlEngine Engine;
    std::map<std::string, Template> Templates;
    /// Those of `Templates`.
    std::map<std::string, QPointer<QQmlComponent>> Components;
    /// Being read on the loader thread, until `Load` asks for them.
    std::map<std::string, std::unique_ptr<QQmlComponent>> Ahead;
};

std::unique_ptr<Runtime> runtime;
// -1 until the theme is registered; `ThemeColor` finds the theme's one object by it.
int themeType = -1;
/// The layouts known to the module so far, and whether that is all of them.
std::set<std::string> registeredLayouts;
bool isEveryLayoutRegistered = false;

void RegisterLayout(const std::string& name, const QUrl& url) {
    // Registering a name twice would give Qt a second type for it, so a repeated call stops here.
    if (!registeredLayouts.insert(name).second)
        return;
    if (name == ThemeName)
        themeType = qmlRegisterSingletonType(url, Module, 1, 0, ThemeName);
    else
        qmlRegisterType(url, Module, 1, 0, name.c_str());
}

/// The names of layouts that a layout's source mentions, whether as a type, a singleton or in a comment: enough to
/// compile it, and perhaps a few more.
std::vector<std::string> LayoutsNamedIn(const QUrl& url) {
    std::vector<std::string> named;
    const std::string source = Files::Read(url.toLocalFile().toStdString()).value_or("");
    const auto isWordStart = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    const auto isWordPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // Words are taken whole: "Row { myButton }" gives "Row" alone, as "myButton" is passed over
    // from its "m" on. A file that cannot be read names nothing.
    for (std::size_t at = 0; at < source.size();) {
        if (!isWordStart(source[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < source.size() && isWordPart(source[at]))
            ++at;
        if (std::isupper(static_cast<unsigned char>(source[start])))
            named.emplace_back(source, start, at - start);
    }
    return named;
}

/// A layout and every layout that it uses, through the layouts that they use in turn.
void RegisterWithWhatItUses(const std::string& name) {
    // The theme goes in even if no source mentions it, so that its type exists in either way of
    // registering.
    std::vector<std::string> pending{name, ThemeName};
    while (!pending.empty()) {
        const std::string next = std::move(pending.back());
        pending.pop_back();
        const auto file = LayoutFiles().find(next);
        // Names such as Qt's own types have no file and drop out here.
        if (file == LayoutFiles().end() || registeredLayouts.contains(next))
            continue;
        // Recorded before its source is scanned, so two layouts that name each other come to an
        // end: the second mention of the first is dropped above. When the loop is done, whatever
        // is registered has what it uses registered too, which `Load` relies on.
        RegisterLayout(next, file->second);
        std::ranges::move(LayoutsNamedIn(file->second), std::back_inserter(pending));
    }
}

/// The engine with the module's own types, and only the layouts registered so far.
QQmlEngine& StartedEngine() {
    if (!runtime) {
        // The hook must be in place before the first component is made, or that layout would be
        // compiled from its source.
        UseCompiledLayouts();
        qmlRegisterType<Script>(Module, 1, 0, "Script");
        qmlRegisterType<Pressable>(Module, 1, 0, "Pressable");
        qmlRegisterType<Checkable>(Module, 1, 0, "Checkable");
        qmlRegisterType<Picture>(Module, 1, 0, "Picture");
        qmlRegisterType<Stock>(Module, 1, 0, "Stock");
        qmlRegisterType<DrawingItem>(Module, 1, 0, "Drawing");
        qmlRegisterType<RoundedRectangle>(Module, 1, 0, "Rectangle");
        qmlRegisterSingletonInstance(Module, 1, 0, "LabelKeys", &LabelKeys::Instance());
        runtime = std::make_unique<Runtime>();
        // Destroys the engine while the application object is going down, not later among the
        // static variables.
        qAddPostRoutine([] { runtime = nullptr; });
        runtime->Engine.addImportPath(QString::fromStdString(Paths::Content() + "/imports"));
    }
    return runtime->Engine;
}

/// The engine with every layout registered. Registering all of them would hold up the loader's start on the first
/// layout, so a layout read ahead registers only itself and what it uses, and the rest wait until anything else needs
/// the engine.
QQmlEngine& QmlEngine() {
    QQmlEngine& engine = StartedEngine();
    if (!std::exchange(isEveryLayoutRegistered, true)) {
        // Layouts that were read ahead are skipped by `RegisterLayout` and keep the types they
        // have.
        for (const auto& [name, url] : LayoutFiles())
            RegisterLayout(name, url);
    }
    return engine;
}

// Hands a finished component over to the engine, which owns it from then on as its parent. One
// still loading is refused like a faulty one, so the caller must pass one that is done; on a throw
// it is deleted here.
Template Adopt(std::unique_ptr<QQmlComponent> component) {
    if (!component->isReady())
        throw FormatError(component->errorString().trimmed().toStdString());
    component->setParent(&StartedEngine());
    return Template(std::make_shared<TemplateData>(component.release()));
}

// Converts a copy by Qt's rules, so the text "12" also reads as the number 12. A missing value
// becomes an invalid variant, which converts to nothing, and so throws like one of the wrong kind.
template <class T>
T Read(const LayoutValue& value, const char* what) {
    QVariant converted = value ? value.Data()->Value : QVariant();
    if (!converted.convert(QMetaType::fromType<T>()))
        throw FormatError(std::string("the value is not ") + what);
    return converted.value<T>();
}

QObject* ObjectIn(const LayoutValue& value) {
    return value ? value.Data()->Value.value<QObject*>() : nullptr;
}

} // namespace

Template Template::Load(const std::string& name) {
    // A layout read ahead has what it uses registered already.
    QQmlEngine& engine = registeredLayouts.contains(name) ? StartedEngine() : QmlEngine();
    // The entry stays empty when compiling throws, so the next call tries again. One filled by
    // `Define` is returned even if no file has its name.
    Template& loaded = runtime->Templates[name];
    if (!loaded && !Exists(name))
        throw KeyNotFoundError("There is no layout named " + name);
    if (!loaded) {
        // A layout being read ahead is the loader's already: a component of the same file waits for the rest of it.
        loaded = Adopt(std::make_unique<QQmlComponent>(&engine, LayoutFiles().at(name)));
        runtime->Components[name] = loaded._data->Source;
        runtime->Ahead.erase(name);
    }
    return loaded;
}

// Does nothing for a name that is unknown, being read or loaded; an unknown one comes to light in
// `Load`.
void Template::LoadAhead(const std::string& name) {
    QQmlEngine& engine = StartedEngine();
    if (!Exists(name) || runtime->Ahead.contains(name) || runtime->Components.contains(name))
        return;
    // The types must be registered before the loader starts, as it looks them up while it reads.
    RegisterWithWhatItUses(name);
    runtime->Ahead.emplace(
        name, std::make_unique<QQmlComponent>(&engine, LayoutFiles().at(name), QQmlComponent::Asynchronous));
}

// Replaces what `Load` and `LayoutOf` give for the name from now on. A layout whose source uses
// the name as a type still gets the registered file.
void Template::Define(const std::string& name) const {
    // Called for its effect: `runtime` is null until an engine has been started.
    QmlEngine();
    runtime->Templates[name] = *this;
    runtime->Components[name] = _data ? _data->Source : nullptr;
}

QQmlComponent& LayoutOf(const std::string& name) {
    Template::Load(name);
    // `Load` has filled the entry, but the pointer turns null once the component is destroyed, as
    // can happen to one that came from inside a layout.
    QQmlComponent* component = runtime->Components.at(name);
    if (!component)
        ThrowNullReference(typeid(Template*));
    return *component;
}

bool Template::Exists(const std::string& name) {
    // The theme is a singleton and cannot be instantiated, so it does not count as a layout here
    // or in `AllNames`.
    return name != ThemeName && LayoutFiles().contains(name);
}

std::vector<std::string> Template::AllNames() {
    std::vector<std::string> names;
    for (const auto& [name, url] : LayoutFiles()) {
        if (name != ThemeName)
            names.push_back(name);
    }
    return names;
}

Template Template::FromSource(const std::string& source) {
    auto component = std::make_unique<QQmlComponent>(&QmlEngine());
    // The import shares the first line with the source, so that line numbers in errors are those
    // of `source`. The result is not kept: each call compiles anew.
    component->setData(QByteArray::fromStdString("import Vexo; " + source), QUrl::fromLocalFile("/inline/Source.qml"));
    return Adopt(std::move(component));
}

Node Template::Instantiate(const Node& parent) const {
    if (!_data || !_data->Source)
        ThrowNullReference(typeid(Template*));
    QQmlComponent& source = *_data->Source;
    QQuickItem& parentItem = ItemOf(parent);

    // Set as soon as the object exists, so that a failure in a later step still finds the item to
    // destroy.
    QQuickItem* root = nullptr;
    try {
        ComponentHost::CreateScriptsOf([&] {
            // A component written inside a layout has a context of its own, in which the ids
            // around it can be seen; one from a file gets the engine's root context.
            QQmlContext* context = source.creationContext() ? source.creationContext() : StartedEngine().rootContext();
            QObject* object = source.beginCreate(context);
            if (!object)
                throw FormatError(source.errorString().trimmed().toStdString());
            // Both parents are set before completion, so that bindings which read the parent find
            // it when they first run. This one owns the object, while `setParentItem` places it in
            // the picture.
            object->setParent(&parentItem);
            if ((root = qobject_cast<QQuickItem*>(object)))
                root->setParentItem(&parentItem);
            // Each `beginCreate` needs its `completeCreate`, so the root's kind is complained of
            // only afterwards.
            source.completeCreate();
            if (!root)
                throw FormatError(source.url().fileName().toStdString() + ": the root is not an item");
        });
    } catch (...) {
        if (root)
            ComponentHost::DestroyNow(*root);
        throw;
    }
    return NodeOf(root);
}

void Template::ThrowMissingComponent(const Node& root, const std::type_info& type) {
    ThrowMissingRootComponent(root, type);
}

void ThrowMissingRootComponent(const Node& root, const std::type_info& type) {
    // The caller gets no node to destroy when this throws, so the finished nodes go first.
    root.Destroy();
    throw FormatError("The root of the template has no component " + NameOf(type));
}

// Unwraps a script value first, so that its null or undefined is recognised below. Null, undefined
// and null objects all become the empty value, while 0, false and "" stay values.
LayoutValue ValueOf(QVariant value) {
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    const bool isNull = value.metaType() == QMetaType::fromType<std::nullptr_t>() ||
                        (value.metaType().flags().testFlag(QMetaType::PointerToQObject) && !value.value<QObject*>());
    if (!value.isValid() || isNull)
        return {};
    return LayoutValue(std::make_shared<LayoutValueData>(std::move(value)));
}

Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QColor ToQt(Color color) {
    // Glowing or negative channels are cut to the range Qt takes: 1.4 becomes 1 and -0.2 becomes
    // 0.
    const auto unit = [](float channel) { return std::clamp(channel, 0.0f, 1.0f); };
    return QColor::fromRgbF(unit(color.R), unit(color.G), unit(color.B), unit(color.A));
}

LayoutValue::LayoutValue(bool value) : LayoutValue(ValueOf(value)) {}
LayoutValue::LayoutValue(int value) : LayoutValue(ValueOf(value)) {}
LayoutValue::LayoutValue(double value) : LayoutValue(ValueOf(value)) {}
LayoutValue::LayoutValue(const std::string& text) : LayoutValue(ValueOf(QString::fromStdString(text))) {}
LayoutValue::LayoutValue(Color value) : LayoutValue(ValueOf(ToQt(value))) {}

bool LayoutValue::ToBool() const {
    return Read<bool>(*this, "true or false");
}

double LayoutValue::ToNumber() const {
    return Read<double>(*this, "a number");
}

std::string LayoutValue::ToText() const {
    return Read<QString>(*this, "a text").toStdString();
}

Color LayoutValue::ToColor() const {
    return FromQt(Read<QColor>(*this, "a colour"));
}

Vector2 LayoutValue::ToVector() const {
    const auto point = Read<QPointF>(*this, "a point");
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

Sprite LayoutValue::ToSprite() const {
    const std::string name = ToText();
    // An empty text stands for no picture, but a missing value has thrown above.
    return name.empty() ? Sprite() : Sprite::Load(name);
}

Node LayoutValue::ToNode() const {
    auto* item = qobject_cast<QQuickItem*>(ObjectIn(*this));
    if (!item)
        throw FormatError("the value is not an item");
    return NodeOf(item);
}

Template LayoutValue::ToTemplate() const {
    if (auto* component = qobject_cast<QQmlComponent*>(ObjectIn(*this)))
        return Template(std::make_shared<TemplateData>(component));
    return Template::Load(Read<QString>(*this, "a template").toStdString());
}

std::vector<LayoutValue> LayoutValue::ToList() const {
    std::vector<LayoutValue> entries;
    if (ObjectIn(*this)) {
        for (const Node& child : ToNode().Children())
            entries.push_back(ValueOf(QVariant::fromValue(&ItemOf(child))));
    } else if (_data && _data->Value.metaType().flags().testFlag(QMetaType::IsQmlList)) {
        // A list property of objects does not convert to a variant list and needs its own reader.
        // A null object in it becomes an empty value, so positions are kept.
        const QQmlListReference objects(_data->Value);
        for (qsizetype index = 0; index < objects.count(); ++index)
            entries.push_back(ValueOf(QVariant::fromValue(objects.at(index))));
    } else {
        for (const QVariant& entry : Read<QVariantList>(*this, "a list"))
            entries.push_back(ValueOf(entry));
    }
    return entries;
}

// An absent key gives an empty value, for an object as for a record. Reading a key of that empty
// value throws, so a chain needs a check at each step that may be missing.
LayoutValue LayoutValue::operator[](const std::string& key) const {
    if (const QObject* object = ObjectIn(*this))
        return ValueOf(object->property(key.c_str()));
    return ValueOf(Read<QVariantMap>(*this, "a record").value(QString::fromStdString(key)));
}

std::vector<std::string> LayoutValue::Keys() const {
    std::vector<std::string> keys;
    // The map is sorted, so the keys come in the order of their names and not as written.
    for (const QString& key : Read<QVariantMap>(*this, "a record").keys())
        keys.push_back(key.toStdString());
    return keys;
}

Color ThemeColor(const std::string& name) {
    // Must come before `themeType` is read, since it registers the theme. A name that the theme
    // lacks ends in a `FormatError` from `ToColor`.
    QQmlEngine& engine = QmlEngine();
    return ValueOf(QVariant::fromValue(engine.singletonInstance<QObject*>(themeType)))[name].ToColor();
}

} // namespace VEXO::inline Engine
