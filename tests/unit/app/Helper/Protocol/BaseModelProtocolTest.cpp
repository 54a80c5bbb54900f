/*
 * Checks which types count as models and how makeModels turns a JSON list into them. FolioSample
 * is made by a function that may refuse a record, ImageSample by a constructor that accepts each
 * one, and NotAModel by neither; the static assertions settle at compile time that only the first
 * two satisfy the concept. The test then parses small lists and follows the order, the refused
 * records and the values of the wrong type.
 */
#include "app/Helper/Protocol/BaseModelProtocol.h"

#include "platform/json/Dict.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plenwick::BaseModelProtocol;

// Refuses a record without a folio number, as a failable model does.
struct FolioSample {
    std::string folioNumber;
    std::optional<double> units;
    static std::optional<FolioSample> fromDict(Dict const& dict)
    {
        auto folio = dict::string(dict, "folioNumber");
        if (!folio)
            return std::nullopt;
        return FolioSample { *folio, dict::number(dict, "units") };
    }
};

struct ImageSample {
    std::optional<std::string> imageUrl;
    explicit ImageSample(Dict const& dict)
        : imageUrl(dict::string(dict, "imageUrl"))
    {
    }
};

struct NotAModel {
    NotAModel() = default;
    int value = 0;
};

static_assert(BaseModelProtocol<FolioSample>);
static_assert(BaseModelProtocol<ImageSample>);
static_assert(!BaseModelProtocol<NotAModel>);

TEST(BaseModelProtocol, listsKeepOrderAndLeaveOutRefusedRecords)
{
    // The second record has no folioNumber and is refused, so "3/4" moves up to index 1. The third
    // has units of the wrong type, which costs it only that optional field.
    auto records = Dict::parse(R"([{"folioNumber": "1/2", "units": 5}, {"units": 3}, {"folioNumber": "3/4", "units": "x"}])");
    auto folios = plenwick::makeModels<FolioSample>(records);
    ASSERT_EQ(folios.size(), 2u);
    EXPECT_EQ(folios[0].folioNumber, "1/2");
    EXPECT_EQ(folios[0].units, 5);
    EXPECT_EQ(folios[1].folioNumber, "3/4");
    EXPECT_EQ(folios[1].units, std::nullopt) << "a mistyped value leaves the field empty";

    auto images = plenwick::makeModels<ImageSample>(Dict::parse(R"([{"imageUrl": 7}, {"imageUrl": "a.png"}])"));
    ASSERT_EQ(images.size(), 2u) << "a model that is always made keeps every record";
    EXPECT_EQ(images[0].imageUrl, std::nullopt);
    EXPECT_EQ(images[1].imageUrl, "a.png");
}

}
