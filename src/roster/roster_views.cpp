/*
 * Holds the process-wide links between roster operations and the windows they use. Name box calls
 * go to the installed boxes, or to an in-memory map when none are installed. Grade drawing is
 * forwarded to a picture box.
 */
#include "roster/roster_views.h"

#include <map>

#include "platform/form.h"
#include "platform/picture_box.h"

namespace vovevez {

namespace {

class PlainNameBoxes : public NameBoxes {
public:
    std::string text(NameBox box) const override
    {
        const auto it = texts_.find(box);
        // Looks up without inserting, so a box never set reads as empty text.
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(NameBox box, const std::string& text) override { texts_[box] = text; }
    void clear() { texts_.clear(); }

private:
    std::map<NameBox, std::string> texts_;
};

PlainNameBoxes& plainBoxes()
{
    static PlainNameBoxes boxes;
    return boxes;
}

// Not owned: whoever installs boxes must keep them alive until others, or nullptr, are installed.
NameBoxes* installedBoxes = nullptr;

}  // namespace

NameBoxes& nameBoxes() { return installedBoxes ? *installedBoxes : plainBoxes(); }

void installNameBoxes(NameBoxes* boxes)
{
    installedBoxes = boxes;
    if (!boxes) plainBoxes().clear();
}

RosterViews& rosterViews()
{
    // Its functions start empty, and calling an empty std::function throws, so test each before
    // use.
    static RosterViews views;
    return views;
}

// The adapter holds only a reference, so the picture box must outlive it.
void PictureBoxGradePicture::Cls() { box_.Cls(); }
double PictureBoxGradePicture::ScaleWidth() const { return box_.ScaleWidth(); }
double PictureBoxGradePicture::ScaleHeight() const { return box_.ScaleHeight(); }
void PictureBoxGradePicture::setForeColor(std::int32_t colour) { box_.ForeColor = colour; }
void PictureBoxGradePicture::setFillColor(std::int32_t colour) { box_.FillColor = colour; }

void PictureBoxGradePicture::setCurrentXY(double x, double y)
{
    box_.CurrentX = x;
    box_.CurrentY = y;
}

void PictureBoxGradePicture::fillBox(double x1, double y1, double x2, double y2, std::int32_t colour)
{
    box_.Line(x1, y1, x2, y2, colour, platform::LineStyle::FilledBox);
}

void PictureBoxGradePicture::Circle(double x, double y, double radius) { box_.Circle(x, y, radius); }
void PictureBoxGradePicture::Print(const std::string& text) { box_.Print(text); }

}  // namespace vovevez
