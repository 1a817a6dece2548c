// What the supply, master service and franchise agreements share: identity,
// file names, complete samples and their place in the chooser.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/serialize.h"
#include "core/setup.h"
#include "core/textutil.h"
#include "support/test_support.h"

namespace vellumark {
namespace {

using ::testing::ElementsAre;

struct TypeCase {
    std::string key, title, description;
    int order;
    std::vector<std::string> footer;
    std::string name_key, name, stem, sample_stem;
};

const std::vector<TypeCase> TYPES = {
    {"supply_agreement", "Supply Agreement (Vendor Agreement)",
     "Supply of goods by a vendor: price, GST, delivery, inspection, warranty and payment terms", 24,
     {"SUPPLIER", "BUYER"}, "sp_name", "Abc Electricals", "SUPPLY_AGREEMENT_ABC_ELECTRICALS",
     "SUPPLY_AGREEMENT_SRI_VENKATESWARA_ELECTRICALS"},
    {"service_agreement", "Master Service Agreement (with SLA)",
     "Services by a provider to a client: fees, invoicing, IP, liability cap and optional SLA", 25,
     {"SERVICE PROVIDER", "CLIENT"}, "cl_name", "Abc Pharma Limited", "MASTER_SERVICE_AGREEMENT_ABC_PHARMA_LIMITED",
     "MASTER_SERVICE_AGREEMENT_GODAVARI_LIFE_SCIENCES_LIMITED"},
    {"franchise_agreement", "Franchise Agreement",
     "Brand franchise for an outlet: territory, franchise fee, royalty, training, supplies, audits", 26,
     {"FRANCHISOR", "FRANCHISEE"}, "fe_name", "Abc Foods", "FRANCHISE_AGREEMENT_ABC_FOODS",
     "FRANCHISE_AGREEMENT_SRI_SAI_RAM_FOODS"},
};

TEST(CommercialTypes, IdentityAndPlaceInTheChooser) {
    const auto& all = registry().all();
    std::vector<std::string> keys;
    for (const auto* t : all) keys.push_back(t->key);
    for (const auto& c : TYPES) {
        SCOPED_TRACE(c.key);
        const auto& t = test::type_of(c.key);
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.description, c.description);
        EXPECT_EQ(t.order, c.order);
        EXPECT_EQ(t.footer_labels, c.footer);
        EXPECT_EQ(t.footer(test::sampled(t)), c.footer);
        EXPECT_EQ(registry().by_title(c.title), &t);
        for (const auto* other : all) {
            bool before = std::find(all.begin(), all.end(), other) < std::find(all.begin(), all.end(), &t);
            if (other->order < c.order) {
                EXPECT_TRUE(before) << other->key;
            } else if (other->order > c.order) {
                EXPECT_FALSE(before) << other->key;
            }
        }
    }
    auto at = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
    EXPECT_LT(at("supply_agreement"), at("service_agreement"));
    EXPECT_LT(at("service_agreement"), at("franchise_agreement"));
}

TEST(CommercialTypes, FileStems) {
    for (const auto& c : TYPES) {
        SCOPED_TRACE(c.key);
        const auto& t = test::type_of(c.key);
        EXPECT_EQ(t.file_stem({{c.name_key, c.name}}), c.stem);
        const std::string bare = c.stem.substr(0, c.stem.find("_ABC"));
        EXPECT_EQ(t.file_stem({{c.name_key, "  "}}), bare);
        EXPECT_EQ(t.file_stem({}), bare);
        EXPECT_EQ(t.file_stem(test::sampled(t)), c.sample_stem);
    }
}

TEST(CommercialTypes, SamplesAreCompleteValidAndPassTheirChecks) {
    for (const auto& c : TYPES) {
        SCOPED_TRACE(c.key);
        const auto& t = test::type_of(c.key);
        Values v = test::sampled(t);
        EXPECT_TRUE(t.check(v).empty());
        EXPECT_TRUE(invalid_entries(t, v).empty());
        EXPECT_TRUE(missing_fields(t, v).empty());
        for (const auto& f : t.fields()) EXPECT_TRUE(v.count(f.key)) << f.key << " missing from the sample";
        Blocks doc = t.document(v, PageSetup{});
        EXPECT_FALSE(test::has_placeholder(doc));
        EXPECT_EQ(v["exec_date"], dmy(start_date()));
        EXPECT_EQ(v["place"], "Hyderabad, Telangana");
        EXPECT_EQ(v["extra_terms"], "");
        EXPECT_EQ(v["w1_name"], "");
    }
}

}  // namespace
}  // namespace vellumark
