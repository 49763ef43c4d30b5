#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>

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

namespace {

// The size a surface font is drawn at, in whole twips (1440-dpi pixels).
int sizeInTwips(double points) { return std::max(1, static_cast<int>(std::lround(points * twipsPerPoint))); }

}  // namespace

QFont surfaceFont(const FontSetting& setting)
{
    QFont font = baseFont(setting);
    font.setPixelSize(sizeInTwips(setting.size));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont widgetFont(const FontSetting& setting)
{
    // Controls ask for their font at every change of their look, mostly for a handful of
    // settings: each setting's font is made once and handed out as a shared copy.
    using Key = std::tuple<std::string, double, bool, bool, bool, bool>;
    static std::map<Key, QFont> made;
    Key key{setting.name, setting.size, setting.bold, setting.italic, setting.underline, setting.strikethru};
    const auto known = made.find(key);
    if (known != made.end()) return known->second;
    QFont font = baseFont(setting);
    font.setPointSizeF(std::max(1.0, setting.size));
    if (made.size() >= 512) made.clear();
    made.emplace(std::move(key), font);
    return font;
}

void setTextCaching(bool on) { cachingOn() = on; }

bool textCaching() { return cachingOn(); }

// What the faces keep of their texts, for all faces together: at most FontFace::maxKeptTexts
// texts, the least recently used going first. The text asked for last is found without a look-up:
// a text is mostly measured and then drawn, so the next question is often about the same text.
class KeptTexts {
public:
    static KeptTexts& shared()
    {
        static KeptTexts texts;
        return texts;
    }

    FontFace::Kept* find(const FontFace* face, const std::string& bytes)
    {
        if (last_ != order_.end() && last_->face == face && last_->text == bytes) return &last_->kept;
        const auto found = index_.find(Key{face, bytes});
        if (found == index_.end()) return nullptr;
        return &use(found->second)->kept;
    }

    FontFace::Kept* add(const FontFace* face, const std::string& bytes, double width)
    {
        if (order_.size() >= FontFace::maxKeptTexts) {
            const auto oldest = std::prev(order_.end());
            if (oldest == last_) last_ = order_.end();
            index_.erase(Key{oldest->face, oldest->text});
            order_.pop_back();
        }
        order_.push_front(Entry{face, bytes, FontFace::Kept{width, false, {}}});
        index_.emplace(Key{face, order_.front().text}, order_.begin());
        last_ = order_.begin();
        return &last_->kept;
    }

    std::size_t size() const { return order_.size(); }

private:
    struct Entry {
        const FontFace* face;
        std::string text;
        FontFace::Kept kept;
    };
    using Order = std::list<Entry>;  // most recently used first; entries stay where they are
    // A look-up key views the text of its entry, or the text asked about.
    struct Key {
        const FontFace* face;
        std::string_view text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<std::string_view>{}(key.text) ^ (std::hash<const void*>{}(key.face) * 0x9E3779B97F4A7C15ull);
        }
    };

    Order::iterator use(Order::iterator entry)
    {
        order_.splice(order_.begin(), order_, entry);
        last_ = entry;
        return entry;
    }

    Order order_;
    std::unordered_map<Key, Order::iterator, KeyHash> index_;
    Order::iterator last_ = order_.end();
};

std::size_t FontFace::keptTextCount() { return KeptTexts::shared().size(); }

const FontFace& FontFace::of(const FontSetting& setting)
{
    // Keyed by what makes the Qt font and the code page, so that settings drawn alike share one
    // face: a size that fits a text to its room takes any value, but only whole twips are drawn.
    using Key = std::tuple<QString, int, bool, bool, bool, bool, FontEncoding>;
    static std::map<Key, std::unique_ptr<FontFace>> faces;
    const Key key{resolveFontFamily(setting.name), sizeInTwips(setting.size), setting.bold, setting.italic,
                  setting.underline, setting.strikethru, encodingOfFont(setting.name)};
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
    if (bytes.size() == 1) {
        // One character: found by its code, without a look-up.
        if (!singles_) singles_ = std::make_unique<std::unique_ptr<Kept>[]>(256);
        std::unique_ptr<Kept>& single = singles_[static_cast<unsigned char>(bytes[0])];
        if (!single) single = std::make_unique<Kept>(Kept{displayWidth(displayText(bytes, encoding_)), false, {}});
        return single.get();
    }
    KeptTexts& texts = KeptTexts::shared();
    if (Kept* found = texts.find(this, bytes)) return found;
    return texts.add(this, bytes, displayWidth(displayText(bytes, encoding_)));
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
        for (const QGlyphRun& run : layout.glyphRuns()) {
            QRawFont font = run.rawFont();
            if (!font.isValid()) continue;
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            const qsizetype count = std::min(indexes.size(), positions.size());
            GlyphPiece& piece = text->glyphs.pieces.emplace_back();
            piece.font = std::move(font);
            piece.indexes.assign(indexes.begin(), indexes.begin() + count);
            piece.positions.assign(positions.begin(), positions.begin() + count);
        }
        text->laidOut = true;
    }
    return {text->width, &text->glyphs};
}

}  // namespace vovevez::platform
