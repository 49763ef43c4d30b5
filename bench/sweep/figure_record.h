// What a problem shows beside its texts, for the records' FIGURE field: the figure drawn for it on
// the lesson window's pictures (a point on the graph paper, an angle's terminal side, a triangle,
// a curve sketch), in the records' words for drawings (picture_words.h), one item a run of like
// drawings:
//   {"in": "graph", "draws": "paper x -8 to 8, y -8 to 8"}   the paper the figure stands on
//   {"in": "graph", "draws": "line (-5,6)-(0,0) blue"}      what is drawn on it
// A problem whose answer is read off its figure can be checked from its record alone. The texts a
// renderer prints (the problem, the instructions, a paper's axis labels) are not in it: they are
// in the record's own fields, or part of the paper. A paper with nothing drawn on it (where the
// answer is to be plotted) is no figure.
#pragma once

#include <QJsonArray>
#include <memory>

namespace vovevez::sweep {

class FigureRecorder {
public:
    // Made before the problem is built: watches the renderers while it is built.
    FigureRecorder();
    ~FigureRecorder();
    FigureRecorder(const FigureRecorder&) = delete;
    FigureRecorder& operator=(const FigureRecorder&) = delete;

    // Once the problem is built: what its shown pictures show beside the renderers' texts, in
    // the order of the pictures; empty when it shows no figure.
    QJsonArray figure() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vovevez::sweep
