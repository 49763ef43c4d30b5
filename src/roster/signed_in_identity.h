// The signed-in member as the shared state holds him: his grade table and name, his class and
// member codes, the signed-in teacher and the member's textbook.
#pragma once

#include <string>

#include "core/shared_state.h"

namespace vovevez {

// Keeps the signed-in member through an operation and puts him back when it ends, whatever the
// class and member operations it calls write meanwhile; release() keeps what the operation set.
class SignedInIdentity {
public:
    SignedInIdentity()
        : studentPW_(StudentPW), fullName_(StudentFirstLast), classCode_(classCODE), studentCode_(studentCODE),
          teacherPW_(TeacherPW), textBook_(TextBookTable)
    {
    }
    ~SignedInIdentity()
    {
        if (released_) return;
        StudentPW = studentPW_;
        StudentFirstLast = fullName_;
        classCODE = classCode_;
        studentCODE = studentCode_;
        TeacherPW = teacherPW_;
        TextBookTable = textBook_;
    }
    SignedInIdentity(const SignedInIdentity&) = delete;
    SignedInIdentity& operator=(const SignedInIdentity&) = delete;

    void release() { released_ = true; }

private:
    std::string studentPW_, fullName_, classCode_, studentCode_, teacherPW_, textBook_;
    bool released_ = false;
};

}  // namespace vovevez
