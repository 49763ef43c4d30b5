// The worked solution as the student sees it, step by step, for the sweep's records. While a
// worked solution runs, every step (what is shown from one step pause to the next) becomes one
// list of items, in the order shown:
//   {"in": "pbox", "text": "3x=12"}              a line given to a renderer, in the display
//                                                 notation ("colour": true when its colour codes
//                                                 were on)
//   {"in": "grid", "cell": [2, 1], "text": "12"}  a cell of the worked-solution grid
//   {"in": "graph", "draws": "point (2,3) red"}    what a step draws itself on a picture (graph
//                                                 paper, number line, figure window, curve
//                                                 sketch, problem box), in the picture's values
// Timed waits inside a step (animations) do not end it.
#pragma once

#include <QJsonArray>
#include <memory>

namespace vovevez::sweep {

class SolutionRecorder {
public:
    // Starts watching the renderers and the start and end of the worked solution.
    SolutionRecorder();
    // Stops watching.
    ~SolutionRecorder();
    SolutionRecorder(const SolutionRecorder&) = delete;
    SolutionRecorder& operator=(const SolutionRecorder&) = delete;

    // The worked solution reached a step pause (not a timed wait): the step shown ends here.
    void stepPause();
    // The steps, in the order played.
    QJsonArray steps() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vovevez::sweep
