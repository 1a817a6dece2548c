// Small helpers shared by the engine tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "agreements/base.h"
#include "core/model.h"
#include "core/serialize.h"

namespace vellumark::test {

// The paragraphs of a document (columns flattened, column by column).
std::vector<const Para*> paras(const Blocks& blocks);
// The text of every paragraph, numbers included ("3. That ...").
std::vector<std::string> texts(const Blocks& blocks);
// The paragraphs that carry a number, in order (the numbered clauses).
std::vector<std::string> numbered(const Blocks& blocks);
// The first paragraph text that starts with `prefix` ("" when none).
std::string find_para(const Blocks& blocks, const std::string& prefix);

// The registered type of `key` (fails the test when missing).
const AgreementType& type_of(const std::string& key);
// defaults() overlaid by `overrides`.
Values fresh(const AgreementType& t, const Values& overrides = {});
// defaults() overlaid by sample() and then by `overrides`.
Values sampled(const AgreementType& t, const Values& overrides = {});

// A fresh temporary folder, removed when the object goes away.
class TempDir {
   public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

   private:
    std::filesystem::path path_;
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
   public:
    ScopedEnv(const char* name, const char* value);  // value nullptr = unset
    ~ScopedEnv();

   private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

// Runs the built program with `args`; returns exit code, stdout and stderr.
struct ProcResult {
    int code;
    std::string out;
    std::string err;
};
ProcResult run_program(const std::vector<std::string>& args, const std::string& env_prefix = "");

}  // namespace vellumark::test
