// Loading a data set by its type name: once, cached, and a load that fails names the asset and the reason
// and is tried again at the next read.
#include <gtest/gtest.h>

#include "data/configs/DataSetError.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using data::DataSetError;
using data::Ranks;
using data::RanksConfig;

nlohmann::json RanksDoc(int rank1MinMMR) {
    return {{"_ranks",
             {{"_keyValuePairs",
               {{{"_key", "Rank1"}, {"_value", {{"_caption", "Bronze"}, {"_minMMR", rank1MinMMR}}}}}}}}};
}

class DataSetLoading : public DataSetsFixture {};

TEST_F(DataSetLoading, LoadsTheAssetNamedAfterItsTypeOnceAndKeepsIt) {
    EXPECT_EQ(RanksConfig::AssetPath(), "DataSets/RanksConfig");
    Write("RanksConfig", RanksDoc(150));
    const RanksConfig& first = RanksConfig::Instance();
    EXPECT_EQ(first.Ranks().Item(Ranks::Rank1).MinMMR(), 150);
    EXPECT_EQ(first.Ranks().Item(Ranks::Rank1).Caption(), "Bronze");

    // A second read does not load again: it neither needs the asset nor sees a change to it.
    Write("RanksConfig", RanksDoc(999));
    EXPECT_EQ(&RanksConfig::Instance(), &first);
    EXPECT_EQ(RanksConfig::Instance().Ranks().Item(Ranks::Rank1).MinMMR(), 150);
    Remove("RanksConfig");
    EXPECT_EQ(&RanksConfig::Instance(), &first);

    // An unloaded data set is loaded again at the next read.
    Write("RanksConfig", RanksDoc(999));
    RanksConfig::Unload();
    EXPECT_EQ(RanksConfig::Instance().Ranks().Item(Ranks::Rank1).MinMMR(), 999);
}

TEST_F(DataSetLoading, AMissingAssetFailsNamingItsPathAndIsTriedAgainAtTheNextRead) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            (void)RanksConfig::Instance();
            FAIL() << "a missing data set must not give an empty instance";
        } catch (const DataSetError& e) {
            EXPECT_EQ(e.AssetPath(), "DataSets/RanksConfig");
            EXPECT_STREQ(e.what(), "DataSets/RanksConfig: the asset is missing");
        }
        EXPECT_FALSE(RanksConfig::IsLoaded());
    }
    Write("RanksConfig", RanksDoc(120));
    EXPECT_EQ(RanksConfig::Instance().Ranks().Item(Ranks::Rank1).MinMMR(), 120);
}

TEST_F(DataSetLoading, AMalformedAssetFailsNamingTheFieldAndIsTriedAgainAtTheNextRead) {
    struct Case {
        const char* text;
        const char* reasonPart;
    };
    const Case cases[] = {
        {R"({"_ranks": {"_keyValuePairs": [{"_key": "Rank1", "_value": {"_minMMR": "high"}}]}})",
         "_ranks._keyValuePairs[0]._value._minMMR: expected an integer"},
        {R"({"_ranks": {"_keyValuePairs": [{"_key": "Rank42", "_value": {}}]}})",
         "_ranks._keyValuePairs[0]._key"},
        {R"({"_ranks": )", "DataSets/RanksConfig: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("RanksConfig", std::string(c.text));
        try {
            (void)RanksConfig::Instance();
            FAIL() << "a malformed data set must fail at load";
        } catch (const DataSetError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("DataSets/RanksConfig: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.reasonPart), std::string::npos) << what;
        }
        EXPECT_FALSE(RanksConfig::IsLoaded());
    }
    Write("RanksConfig", RanksDoc(130));
    EXPECT_EQ(RanksConfig::Instance().Ranks().Item(Ranks::Rank1).MinMMR(), 130);
}

}  // namespace
}  // namespace datatest
