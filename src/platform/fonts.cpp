#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/units.h"

namespace vovevez::platform {

namespace {

std::string lower(const std::string& s)
{
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool installed(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

QFont baseFont(const FontSetting& setting)
{
    QFont font(resolveFontFamily(setting.name));
    font.setBold(setting.bold);
    font.setItalic(setting.italic);
    font.setUnderline(setting.underline);
    font.setStrikeOut(setting.strikethru);
    font.setKerning(false);
    return font;
}

// Font metrics are costly to build; surfaces ask for the same few fonts again and again.
const QFontMetricsF& metricsFor(const QFont& font)
{
    using Key = std::tuple<QString, int, bool, bool, bool, bool>;
    static std::map<Key, QFontMetricsF> cache;
    const Key key{font.family(), font.pixelSize(), font.bold(), font.italic(), font.underline(), font.strikeOut()};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, QFontMetricsF(font)).first;
    return it->second;
}

}  // namespace

QString findFamily(const std::string& key, const std::string& name);

QString resolveFontFamily(const std::string& name)
{
    static std::map<std::string, QString> resolved;
    const std::string key = lower(name);
    const auto known = resolved.find(key);
    if (known != resolved.end()) return known->second;
    QString family = findFamily(key, name);
    resolved.emplace(key, family);
    return family;
}

QString findFamily(const std::string& key, const std::string& name)
{
    static const std::map<std::string, QString> families = {
        {"comic sans ms", "Comic Neue"},
        {"arial", "Liberation Sans"},
        {"arial black", "Liberation Sans"},
        {"arial narrow", "Liberation Sans Narrow"},
        {"times new roman", "Liberation Serif"},
        {"times", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"ms sans serif", "Liberation Sans"},
        {"tahoma", "Liberation Sans"},
        {"system", "Liberation Sans"},
        {"symbol", "DejaVu Sans"},
        {"wingdings", "DejaVu Sans"},
    };
    const auto it = families.find(key);
    if (it != families.end()) {
        if (installed(it->second)) return it->second;
        return "Liberation Sans";
    }
    const QString asNamed = QString::fromStdString(name);
    if (!asNamed.isEmpty() && installed(asNamed)) return asNamed;
    return "Liberation Sans";
}

QFont surfaceFont(const FontSetting& setting)
{
    QFont font = baseFont(setting);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(setting.size * twipsPerPoint))));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont widgetFont(const FontSetting& setting)
{
    QFont font = baseFont(setting);
    font.setPointSizeF(std::max(1.0, setting.size));
    return font;
}

TextMeasure::TextMeasure(const FontSetting& setting) : font_(surfaceFont(setting)), encoding_(encodingOfFont(setting.name)) {}

double TextMeasure::width(const std::string& bytes) const { return displayWidth(displayText(bytes, encoding_)); }

double TextMeasure::displayWidth(const QString& text) const { return metricsFor(font_).horizontalAdvance(text); }

double TextMeasure::lineHeight() const { return metricsFor(font_).height(); }

double TextMeasure::ascent() const { return metricsFor(font_).ascent(); }

double TextMeasure::averageCharWidth() const { return metricsFor(font_).averageCharWidth(); }

}  // namespace vovevez::platform
