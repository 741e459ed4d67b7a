/*
 * Checks how a state looks up named parameters: when GetParam returns the stored value, when it
 * falls back to the caller's default, and whether that fallback leaves a warning. Values go in
 * through SetParam, or in a map handed over by Load, and are read back under various keys and
 * types. The log capture belongs to the fixture, so Warnings() sees what the current test has
 * caused so far, in order.
 */
#include "framework/State.hpp"
#include "host/Debug.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace test {
namespace {

class NamedState : public State {
public:
    std::string stateName() const override { return "InGame"; }
};

class StateParams : public ::testing::Test {
protected:
    // Runs after the members below are built, so the world, the capture and the state already
    // exist when the level is set.
    StateParams() { host::Debug::logLevel = host::LogLevel::DEBUG; }

    // Loads the state with `args`, as the manager does, and lets the load end.
    void Load(State::Params args) {
        // OnLoad returns a coroutine, so it has to be started on the state and given a tick before
        // its effects can be checked. The move gives up only this function's hold on the map; a
        // caller that passed a named pointer keeps its own.
        state->StartCoroutine(state->OnLoad(std::move(args)));
        world.Tick();
    }

    std::vector<std::string> Warnings() const {
        std::vector<std::string> lines;
        for (const auto& entry : capture.Entries()) {
            if (entry.level == host::LogLevel::WARNING) {
                lines.push_back(entry.line);
            }
        }
        return lines;
    }

    TestWorld world;
    host::HostLogCapture capture;
    // Declared last because members are built in declaration order: the world must exist before an
    // object is created in it. The fixture holds a plain pointer and does not delete the state.
    NamedState* state = host::Object::Create("InGame")->AddComponent<NamedState>();
};

TEST_F(StateParams, LoadedWithoutMapGivesTheDefaultAndSaysSo) {
    Load(nullptr);
    EXPECT_EQ(state->GetParam<int>("PlayMode", 0), 0);
    // ASSERT rather than EXPECT, because the next line indexes element 0 and must not run on an
    // empty list.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("a InGame state doesn't have any parameters"), std::string::npos);
}

TEST_F(StateParams, MissingKeyGivesTheDefaultAndSaysSo) {
    state->SetParam("ThemeName", std::string("Animals"));
    // Keys are case-sensitive, so "themename" misses the stored "ThemeName". SetParam has worked
    // without a load, and the warning is now about the key, not about a state without parameters.
    EXPECT_EQ(state->GetParam<std::string>("themename", "none"), "none");
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("Not contained themename key in InGame state"), std::string::npos);
}

TEST_F(StateParams, TypeTestAdmitsNoConversionAndNamesBothTypes) {
    state->SetParam("Score", std::int64_t{7});
    state->SetParam("Count", std::int32_t{3});
    // 7 would fit an int32, yet the stored int64 is not narrowed, and below the int32 3 is not
    // widened either. Only the read with the exact type succeeds, and it adds no warning, which
    // leaves two.
    EXPECT_EQ(state->GetParam<std::int32_t>("Score", -1), -1);
    EXPECT_EQ(state->GetParam<std::int64_t>("Count", -1), -1);
    EXPECT_EQ(state->GetParam<std::int64_t>("Score", -1), 7);
    const std::vector<std::string> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("a parameter Score's type mismatch in InGame state(Stored: " +
                               State::TypeName(typeid(std::int64_t)) +
                               " / Requested: " + State::TypeName(typeid(std::int32_t)) + ")"),
              std::string::npos);
    EXPECT_NE(warnings[1].find("(Stored: int / Requested: long)"), std::string::npos);
}

TEST_F(StateParams, EmptyStoredValuesGiveTheDefaultSilently) {
    bool called = false;
    const std::function<void()> fallback = [&called] { called = true; };
    state->SetParam("CallbackCancel", std::function<void()>());
    state->SetParam("Record", std::shared_ptr<int>());
    state->SetParam("Nothing", std::any());
    // Calling an empty std::function throws std::bad_function_call, so the immediate call passes
    // only if the fallback was returned in its place.
    state->GetParam<std::function<void()>>("CallbackCancel", fallback)();
    EXPECT_TRUE(called);
    EXPECT_EQ(state->GetParam<std::shared_ptr<int>>("Record", nullptr), nullptr);
    EXPECT_EQ(state->GetParam<std::string>("Nothing", "default"), "default");
    // Empty whatever type is asked for: an empty callback read as a number, a null pointer as a text,
    // one stored straight into the shared map (as a pushing routine does).
    EXPECT_EQ(state->GetParam<int>("CallbackCancel", 5), 5);
    EXPECT_EQ(state->GetParam<std::string>("Record", "none"), "none");
    state->SetParam("Owner", static_cast<State*>(nullptr));
    EXPECT_EQ(state->GetParam<std::int64_t>("Owner", 9), 9);
    (*state->args())["CallbackNext"] = std::function<void()>();
    EXPECT_EQ(state->GetParam<std::string>("CallbackNext", "none"), "none");
    // Several reads above also ask for a different type than the one stored. The absence of a
    // mismatch warning shows that emptiness is decided before the types are compared.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(StateParams, MapIsSharedByReferenceWithWhoeverHandedItOver) {
    auto map = std::make_shared<State::ParamMap>();
    Load(map);
    state->SetParam("Continued", true);
    state->SetParam("ThemeName", "Animals");
    // The any_cast throws unless the value is exactly a bool, and at() throws if the key is
    // absent, so this proves that SetParam wrote into the caller's own map.
    EXPECT_EQ(std::any_cast<bool>(map->at("Continued")), true);
    // The literal was passed as a character array but reads back as std::string, the type under
    // which text has to be requested.
    EXPECT_EQ(state->GetParam<std::string>("ThemeName", ""), "Animals");

    // Unloading drops the state's hold, not the map's contents.
    state->StartCoroutine(state->OnUnload());
    world.Tick();
    EXPECT_EQ(state->args(), nullptr);
    // The test's own pointer keeps the map alive after the state lets go, and both entries are
    // still there.
    EXPECT_EQ(map->size(), 2u);
}

} // namespace
} // namespace test
