// GLPK stops the whole process on an internal error (a failed check of its own, a number it cannot
// work with, memory it cannot get): it calls abort() unless an error hook leaves it first. Every
// call into the library here runs inside RunGuarded, whose hook jumps back out of the library;
// the library's environment, and with it every problem object made since it was created, is then
// freed, and the caller goes on with an error.
//
// The jump skips every frame between RunGuarded and the library's call, so those frames must hold
// nothing that needs a destructor: `body` is C-like code that only calls the library and moves
// plain values between it and caller-owned storage.
#pragma once

#include <glpk.h>

#include <memory>

namespace ilp::glpk {

/// Runs body(context) with the library's error hook in place. True when it ran to its end;
/// false when the library stopped with an error: then its environment has been freed, and every
/// glp_prob made before (by this call or by any other still running) is gone and must not be
/// touched again, not even deleted. Calls may nest (a cancel callback handling window events
/// that save a file); an error in an inner call also ends the outer one at its next callback.
bool RunGuarded(void (*body)(void* context), void* context) noexcept;

/// A number that changes each time the library's environment is freed after an error (on this
/// thread): a problem object made under another number is gone.
unsigned Generation() noexcept;

/// For the library's callbacks (glp_iocp::cb_func) inside a guarded body: when the environment
/// was freed since `generation` (by a nested call that failed), leaves the library as an error
/// would. Returns otherwise.
void LeaveIfEnvironmentLost(unsigned generation) noexcept;

/// Deletes a problem object unless the library's environment, and the object with it, was freed
/// after an error since the object was made.
struct ProbDeleter {
    unsigned generation = Generation();
    void operator()(glp_prob* p) const noexcept;
};
using Prob = std::unique_ptr<glp_prob, ProbDeleter>;

}  // namespace ilp::glpk
