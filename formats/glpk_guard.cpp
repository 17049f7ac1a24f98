// The error hook around every call into GLPK; see glpk_guard.h.
#include "formats/glpk_guard.h"

#include <csetjmp>

namespace ilp::glpk {
namespace {

// One guarded call in progress; they form a stack on this thread.
struct Frame {
    std::jmp_buf jump;
    Frame* outer;
};

thread_local Frame* innermost = nullptr;
thread_local unsigned generation = 0;

// GLPK's error hook: the library has printed its message (into the terminal hook, if one is set)
// and would abort on return; the jump leaves it instead.
extern "C" void LeaveLibrary(void* info) {
    std::longjmp(static_cast<Frame*>(info)->jump, 1);
}

}  // namespace

bool RunGuarded(void (*body)(void* context), void* context) noexcept {
    Frame frame;
    frame.outer = innermost;
    innermost = &frame;
    glp_error_hook(&LeaveLibrary, &frame);
    if (setjmp(frame.jump) == 0) {
        body(context);
        innermost = frame.outer;
        glp_error_hook(frame.outer ? &LeaveLibrary : nullptr, frame.outer);
        return true;
    }
    // The library's state is undefined after an error: everything it holds is freed at once.
    innermost = frame.outer;
    glp_free_env();
    ++generation;
    // The freed environment took the outer frame's hook with it; a new one is set when that frame
    // next enters the library (it leaves at its next callback, see LeaveIfEnvironmentLost).
    if (frame.outer) glp_error_hook(&LeaveLibrary, frame.outer);
    return false;
}

unsigned Generation() noexcept { return generation; }

void LeaveIfEnvironmentLost(unsigned since) noexcept {
    if (since != generation && innermost != nullptr) std::longjmp(innermost->jump, 1);
}

void ProbDeleter::operator()(glp_prob* p) const noexcept {
    if (p != nullptr && generation == Generation()) glp_delete_prob(p);
}

}  // namespace ilp::glpk
