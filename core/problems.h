// Problems found while building a document from values that each read well on
// their own: a date computed from them that runs past the year 9999. The value
// prints flagged invalid where it stands, and generation refuses it.
#pragma once

#include <string>
#include <vector>

#include "core/model.h"

namespace vellumark {

struct Problem {
    std::string key;      // the field whose value caused it
    std::string message;  // "The term runs past the year 9999"
};

// Collects what flag() records on this thread while it lives (logs nest: the
// innermost one collects). Building a document records nothing without one.
class ProblemLog {
   public:
    ProblemLog();
    ~ProblemLog();
    ProblemLog(const ProblemLog&) = delete;
    ProblemLog& operator=(const ProblemLog&) = delete;
    const std::vector<Problem>& problems() const { return problems_; }
    static void record(Problem p);

   private:
    ProblemLog* outer_;
    std::vector<Problem> problems_;
};

// A value computed from field `key` that cannot be printed: "[message]" tagged
// with `key` and flagged invalid; the problem goes to the open ProblemLog.
V flag(const Ctx& ctx, const std::string& key, const std::string& message);

}  // namespace vellumark
