/*
 * Writes described components to JSON text and reads such text back over them, comparing fields,
 * texts and error messages. Two small classes, one inheriting the other's fields, carry a field of
 * each kind the tests need, and the fixture puts the derived one on an object called "thing" in a
 * fresh engine. Reading is tried on whole documents, partial ones and ones that must be refused,
 * where the object has to stay as it was. The last test leaves components aside and checks the
 * text of single floats.
 */
#include <gtest/gtest.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Engine.h"
#include "engine/reflect/JsonObject.h"
#include "engine/services/Log.h"

using namespace engine;

namespace {

// Saved as its number, so C appears as 2 in the text; renumbering would change what the tests
// expect.
enum class Kind { A = 0, B = 1, C = 2 };

class Base : public Component {
public:
    std::string title;
    int count = 1;
    static void Describe(ClassDescription<Base>& d) {
        d.Field("title", &Base::title);
        d.Field("count", &Base::count);
    }
};

class Derived : public Base {
public:
    float weight = 0;
    bool flag = false;
    Kind kind = Kind::A;
    // Starts with values other than zero, so a document that names only y shows whether x was kept
    // or reset.
    Vec3 at{1, 7, 0};
    // Described with Persist::No, so it must not appear in the written text.
    std::string runtimeOnly = "keep";
    Ref<SceneObject> link;
    static void Describe(ClassDescription<Derived>& d) {
        // Comes before the class's own fields, which puts title and count first in the written
        // text.
        d.Inherit<Base>();
        d.Field("weight", &Derived::weight);
        d.Field("flag", &Derived::flag);
        d.Field("kind", &Derived::kind);
        d.Field("at", &Derived::at);
        d.Field("runtimeOnly", &Derived::runtimeOnly, Persist::No);
        d.Field("link", &Derived::link);
    }
};
// The objects are needed for their construction alone, which registers each class under the given
// name before any test runs.
const ClassRegistrar<Base> baseRegistrar("JsonBase");
const ClassRegistrar<Derived> derivedRegistrar("JsonDerived");

class JsonObjectTest : public ::testing::Test {
protected:
    Engine engine;
    // Members are initialised in the order of declaration: the engine first, then the object in
    // its scene, then the component on that object.
    SceneObject& object = engine.GetScene().CreateObject("thing");
    Derived& d = object.AddComponent<Derived>();
};

}  // namespace

// The weight must come out as 10.7, not as the longer digits of the float widened to a double.
// Untouched fields are written too, with their defaults, and the link is written as the path of
// its object.
TEST_F(JsonObjectTest, WritesPersistedFieldsBaseFirstInDeclarationOrder) {
    d.title = "Шлем";
    d.weight = 10.7f;
    d.kind = Kind::C;
    d.link = Ref<SceneObject>(object);
    EXPECT_EQ(
        JsonObject::Write(d),
        R"({"title":"Шлем","count":1,"weight":10.7,"flag":false,"kind":2,"at":{"x":1.0,"y":7.0,"z":0.0},)"
        R"("link":"thing"})");
}

TEST_F(JsonObjectTest, RoundTripReproducesEveryPersistedField) {
    d.title = "a \"quoted\" name";
    d.count = -5;
    d.weight = 0.1f;
    d.flag = true;
    d.kind = Kind::B;
    d.at = {3, 23, 59};
    // Reading goes into a second object still holding the defaults, so a field that was not
    // carried over would show when both texts are compared.
    const std::string text = JsonObject::Write(d);

    Derived& fresh = engine.GetScene().CreateObject("other").AddComponent<Derived>();
    ASSERT_TRUE(JsonObject::Overwrite(fresh, text));
    EXPECT_EQ(JsonObject::Write(fresh), text);
    EXPECT_EQ(fresh.weight, 0.1f);
}

TEST_F(JsonObjectTest, OverwriteChangesOnlyTheNamedFields) {
    d.title = "old";
    d.count = 3;
    // The unknown key is passed over without refusing the document, and the nested vector is
    // merged: {1,7,0} with y 8 gives {1,8,0}.
    ASSERT_TRUE(JsonObject::Overwrite(d, R"({"count": 9, "unknown": 1, "at": {"y": 8}})"));
    EXPECT_EQ(d.title, "old");
    EXPECT_EQ(d.count, 9);
    EXPECT_EQ(d.at, (Vec3{1, 8, 0}));
}

TEST_F(JsonObjectTest, ReadingAReferenceNeverChangesIt) {
    SceneObject& target = engine.GetScene().CreateObject("target");
    d.link = Ref<SceneObject>(target);
    // Even an explicit null leaves the link as it was, and the document still counts as accepted.
    ASSERT_TRUE(JsonObject::Overwrite(d, R"({"link": null})"));
    EXPECT_EQ(d.link.Get(), &target);
}

TEST_F(JsonObjectTest, RefusedDocumentsLeaveTheObjectExactlyAsItWas) {
    d.title = "before";
    d.count = 4;
    const std::string before = JsonObject::Write(d);
    // 50000 levels of brackets, enough to exhaust the stack of a reader that recurses without a
    // limit.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    const std::string cases[] = {
        R"({"count": 5, "title": 7})",  // one wrong type spoils the whole document
        R"({"count": 1.5})",            // not a whole number
        R"({"count": 3000000000})",     // out of 32-bit range
        R"({"flag": "yes"})",
        R"({"count": 18446744073709551615})",  // unsigned, far beyond 32 bits
        R"({"weight": 1e39})",                 // beyond a float: would be saved as null
        R"({"at": {"x": -1e300}})",
        R"({"count": 5)",  // malformed
        R"([1, 2, 3])",    // not an object
        R"("text")",
        "",
        R"({"weight": 1e400})",  // beyond a double: the library throws out_of_range
        R"({"count": 5, "at": {"x": -1e400}})",
        R"({"title": )" + deep + "}",                 // deeper than any document we write
        R"({"count": )" + deep.substr(0, 300) + "}",  // nested and wrong: shown as a short excerpt
        R"({"title": ")" + std::string(100000, 'x') + "\x01\"}",  // malformed after a long text
        R"({"count": 5, "count": 6})",                            // the same field twice
    };
    // The same component goes through every case, so a change let through by one would also spoil
    // the comparison for the next. In the first case count 5 is valid and comes before the wrong
    // title, so values have to be checked before any is stored.
    for (const std::string& text : cases) {
        const std::string shown = text.substr(0, 60);
        Log::Capture log;
        EXPECT_FALSE(JsonObject::Overwrite(d, text)) << shown;
        EXPECT_FALSE(log.Lines().empty()) << "a diagnostic for " << shown;
        for (const auto& line : log.Lines())
            EXPECT_LT(line.size(), 400u)
                << "the refused value is shown as an excerpt: " << line.substr(0, 200);
        EXPECT_EQ(JsonObject::Write(d), before) << shown;
    }
}

TEST_F(JsonObjectTest, RefusalsSayWhatAndWhere) {
    // The path names the value by keys and array indexes, and "/" alone is the document itself. A
    // long path or value is cut and ends in an ellipsis.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"weight": 1e400})", "at /weight: the number 1e400 is out of range"},
        {R"({"at": {"x": -1e400}})", "at /at/x: the number -1e400 is out of range"},
        {R"({"count": 1, "count": 2})", "at /: the key 'count' appears twice"},
        {R"({"at": {"x": 1, "x": 2}})", "at /at: the key 'x' appears twice"},
        {R"({"title": [1, 2, )" + std::string(300, '[') + std::string(300, ']') + "]}",
         "at /title/2/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0…: values "
         "nested "
         "more than 256 levels deep"},
        {R"({"count": )" + std::string(50, '[') + std::string(50, ']') + "}",
         "expected a whole number (32-bit), got [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[…"},
    };
    for (const auto& [text, message] : cases) {
        std::vector<std::string> errors;
        // This overload takes the class description and a bare pointer and hands the messages
        // back, so their number can be checked too: one fault gives one message.
        EXPECT_FALSE(JsonObject::Overwrite(ClassInfo::Of<Derived>(), &d, text, errors));
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    }
}

TEST_F(JsonObjectTest, BrokenUtf8InATextIsWrittenAsReplacementCharacters) {
    // substr counts bytes and each of these letters takes two, so three bytes end in the middle of
    // the second letter.
    d.title = std::string("Шлем").substr(0, 3);  // "Ш" and half of "л"
    std::string text;
    ASSERT_NO_THROW(text = JsonObject::Write(d));
    EXPECT_NE(text.find("\"title\":\"Ш\uFFFD\""), std::string::npos) << text;
    Derived& fresh = engine.GetScene().CreateObject("fresh").AddComponent<Derived>();
    ASSERT_TRUE(JsonObject::Overwrite(fresh, text));
    EXPECT_EQ(fresh.title, "Ш\uFFFD");
}

TEST(JsonNumberTest, FloatsAreWrittenInTheirShortestForm) {
    // The shorter text wins: 1e5 is "1e+05" with five characters against eight for "100000.0",
    // while 123456.0 stays plain because "1.23456e+05" is longer. Whole numbers keep ".0", so they
    // read back as floating point.
    const std::pair<float, const char*> cases[] = {
        {10.7f, "10.7"},
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-2.5f, "-2.5"},
        {1e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"},
        // the exponent form where it is shorter than all the digits
        {-7.135473e13f, "-7.135473e+13"},
        {1e10f, "1e+10"},
        {123456.0f, "123456.0"},
        {1e5f, "1e+05"},
    };
    for (auto [value, text] : cases) {
        const std::string written = JsonText::Dump(JsonNumber::FromFloat(value));
        EXPECT_EQ(written, text);
        // Short must not mean rounded: the text has to give back exactly the same float.
        EXPECT_EQ(nlohmann::json::parse(written).get<float>(), value) << text;
    }
}
