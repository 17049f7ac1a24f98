// The host of a solve whose report nobody reads: the teachers' tools solve many problems and
// want only their outcomes and steps.
#pragma once

#include <string_view>

#include "algorithm/methods.h"
#include "report/solver_host.h"

namespace ilp {

class SilentHost final : public SolverHost {
public:
    explicit SilentHost(const MethodInfo& method) : method_(method.name) {}
    std::string_view MethodText() override { return method_; }
    bool PrintAllIterations() override { return false; }
    void ClearReport() override {}
    void AddLine(std::string_view) override {}
    void ShowUnsolvable() override {}

private:
    std::string_view method_;
};

}  // namespace ilp
