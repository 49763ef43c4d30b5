// A copy of every shared variable (the scalars and the one-index lists, typed as they are), so
// that the sweep can put the shared state back after it has shown a record's worked solution
// off its own course.
#pragma once

#include <memory>

namespace vovevez::sweep {

class SharedStateCopy {
public:
    // Copies the shared state as it stands now.
    SharedStateCopy();
    ~SharedStateCopy();
    SharedStateCopy(const SharedStateCopy&) = delete;
    SharedStateCopy& operator=(const SharedStateCopy&) = delete;
    // Puts every copied variable back to its copied value.
    void restore() const;

private:
    struct Values;
    std::unique_ptr<Values> values_;
};

}  // namespace vovevez::sweep
