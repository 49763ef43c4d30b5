#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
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

bool& cachingOn()
{
    static bool on = true;
    return on;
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

void setTextCaching(bool on) { cachingOn() = on; }

bool textCaching() { return cachingOn(); }

const FontFace& FontFace::of(const FontSetting& setting)
{
    using Key = std::tuple<std::string, double, bool, bool, bool, bool>;
    static std::map<Key, std::unique_ptr<FontFace>> faces;
    const Key key{setting.name, setting.size, setting.bold, setting.italic, setting.underline, setting.strikethru};
    auto it = faces.find(key);
    if (it == faces.end()) it = faces.emplace(key, std::make_unique<FontFace>(setting)).first;
    return *it->second;
}

FontFace::FontFace(const FontSetting& setting)
    : font_(surfaceFont(setting)), encoding_(encodingOfFont(setting.name)), metrics_(font_),
      lineHeight_(metrics_.height()), ascent_(metrics_.ascent()), averageCharWidth_(metrics_.averageCharWidth()),
      decorated_(setting.underline || setting.strikethru)
{
}

double FontFace::displayWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }

FontFace::Kept* FontFace::kept(const std::string& bytes) const
{
    if (!cachingOn()) return nullptr;
    if (lastText_ && *lastText_ == bytes) return lastKept_;
    auto found = texts_.find(bytes);
    if (found == texts_.end()) {
        if (texts_.size() >= maxKeptTexts) texts_.clear();
        found = texts_.emplace(bytes, Kept{displayWidth(displayText(bytes, encoding_)), false, {}}).first;
    }
    lastText_ = &found->first;
    lastKept_ = &found->second;
    return lastKept_;
}

double FontFace::width(const std::string& bytes) const
{
    const Kept* text = kept(bytes);
    return text ? text->width : displayWidth(displayText(bytes, encoding_));
}

FontFace::Laid FontFace::laidOut(const std::string& bytes) const
{
    Kept* text = kept(bytes);
    if (!text) return {displayWidth(displayText(bytes, encoding_)), nullptr};
    if (decorated_) return {text->width, nullptr};
    if (!text->laidOut) {
        // One line, laid out as the painter lays out a text it draws: the same shaping,
        // fallback fonts and positions, so drawing the runs sets the same pixels.
        const QString shown = displayText(bytes, encoding_);
        QTextLayout layout(shown, font_);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(static_cast<int>(shown.size()) + 1);
        layout.endLayout();
        text->glyphs.origin = QPointF(0, ascent_ - line.ascent());
        text->glyphs.runs = layout.glyphRuns();
        text->laidOut = true;
    }
    return {text->width, &text->glyphs};
}

}  // namespace vovevez::platform
