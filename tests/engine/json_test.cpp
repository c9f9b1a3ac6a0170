/*
 * Pins down how forgiving the JSON reader is and where it stops being so. Reading a parsed value
 * falls back on defaults instead of failing, while a bad text or an absent file throws JsonError.
 * Writing changes only the value it is called on, and both dumps and raw texts keep the order of
 * keys.
 */
#include "engine/json/json.h"

#include <gmock/gmock.h>

#include <climits>

using Engine::Json;
using Engine::JsonError;
using namespace testing;

TEST(Json, WhatIsMissingOrOfAnotherKindReadsAsNothing) {
    const Json json = Json::Parse(R"({"list": [1, 2], "text": "abc", "nothing": null})");

    // A lookup that fails gives a value that can be looked into again, so a chain needs no checks
    // on its way.
    EXPECT_EQ(json["absent"][3]["deeper"].AsInt(), 0);
    EXPECT_EQ(json["absent"].AsFloat(1.5f), 1.5f);
    EXPECT_EQ(json["list"][2].AsString(), "");
    EXPECT_EQ(json["list"][-1].AsInt(), 0);
    EXPECT_EQ(json["list"]["key"].AsInt(), 0);
    EXPECT_EQ(json["text"][0].AsString(), "");
    EXPECT_THAT(json["text"].Items(), IsEmpty());
    EXPECT_THAT(json.Items(), IsEmpty());
    EXPECT_THAT(json["list"].Members(), IsEmpty());
    // A null counts as present, although it holds nothing to read.
    EXPECT_TRUE(json.Has("nothing"));
    EXPECT_FALSE(json.Has("absent"));
}

TEST(Json, NumbersMayComeAsTextAndSaturate) {
    // Fractions are cut towards zero, and a text has to be a number as a whole. 4294967297 is 2^32
    // + 1, which would come out as 1 if its upper bits were dropped; it stops at INT_MAX instead.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {R"("12")", 12},
        {R"(" -7 ")", -7},
        {"-2.9", -2},
        {R"("2.9")", 2},
        {R"("12abc")", 0},
        {R"("")", 0},
        {R"("nan")", 0},
        {"4294967297", INT_MAX},
        {"18446744073709551615", INT_MAX},
        {"-1e300", INT_MIN},
        {R"("99999999999999999999")", INT_MAX},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Json::Parse(text).AsInt(), expected) << text;
    EXPECT_EQ(Json::Parse(R"("0.25")").AsDouble(), 0.25);
    EXPECT_TRUE(Json::Parse(R"("1")").AsBool());
    EXPECT_FALSE(Json::Parse("2").AsBool());
}

TEST(Json, RawTextKeepsQuotesAndKeyOrder) {
    const Json json = Json::Parse(R"({"z": "3,7", "a": 5, "m": {"y": 1, "b": [true]}})");

    EXPECT_EQ(json["z"].RawText(), R"("3,7")");
    EXPECT_EQ(json["a"].AsString(), "5");
    EXPECT_EQ(json["m"].RawText(), R"({"y":1,"b":[true]})");
    EXPECT_EQ(json["absent"].RawText(), "");
    EXPECT_THAT(json.Members(), ElementsAre(Key("z"), Key("a"), Key("m")));
}

TEST(Json, BadTextsThrow) {
    // Nesting this deep could exhaust the stack of a recursive parser, so it has to end in an
    // exception.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\": 1"), std::string("1e999"), deep})
        EXPECT_THROW(Json::Parse(text), JsonError);

    // The text opens with an escaped quote: a depth count that took it for the end of the text
    // would go on to count the brackets.
    EXPECT_NO_THROW(Json::Parse("\"\\\"" + deep + '"')) << "brackets in a text are not nesting";
    EXPECT_THAT([] { Json::Load("tables/absent.json"); }, ThrowsMessage<JsonError>(HasSubstr("tables/absent.json")));
}

TEST(Json, WritingToAValueLeavesItsCopiesAndItsDocumentAlone) {
    const Json document = Json::Parse(R"({"inner": {"a": 1}})");
    Json inner = document["inner"];

    inner.Set("b", Json::Array().Add(0.1f).Add("bad \xff").Add(false)).Set("a", 1798761600.25);

    // 0.1f is written in its shortest form and not as the double 0.10000000149, the byte that is
    // not UTF-8 becomes U+FFFD, and "a" keeps its place although it is set after "b".
    EXPECT_EQ(inner.Dump(), "{\"a\":1798761600.25,\"b\":[0.1,\"bad \uFFFD\",false]}");
    EXPECT_EQ(document.Dump(), R"({"inner":{"a":1}})");
}
