#include "engine/core/guard.h"
#include "engine/core/run_state.h"

#include <gmock/gmock.h>

namespace {

// An exception that the engine caught fails the test, unless the test has taken it itself.
class EngineListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        Engine::ResetRunState();
        for (const std::string& exception : Engine::TakeCaughtExceptions())
            ADD_FAILURE() << exception;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new EngineListener);
    return RUN_ALL_TESTS();
}
