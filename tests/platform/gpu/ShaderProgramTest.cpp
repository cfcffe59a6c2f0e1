/*
 * Builds small shader programs in the fixture's GL context, checking that compile failures carry
 * the compiler's message and that attribute and uniform lookups give locations or throw.
 */
#include "platform/gpu/ShaderProgram.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GpuFixture.h"
#include "platform/gpu/GpuError.h"

namespace platform::gpu::testing {
namespace {

using ::testing::HasSubstr;

constexpr const char* fragment =
    "#version 100\nprecision mediump float;\nvoid main() { gl_FragColor = vec4(1.0); }\n";
constexpr const char* vertex =
    "#version 100\nattribute vec2 a;\nvoid main() { gl_Position = vec4(a, 0.0, 1.0); }\n";

// Turns a thrown GpuError into its text. When the program builds, the fallback text makes the
// caller's substring check fail instead of passing unnoticed.
std::string errorOf(const char* vertexSource, const char* fragmentSource) {
    try {
        ShaderProgram program(vertexSource, fragmentSource, {"a"});
    } catch (const GpuError& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(GpuTest, ShaderErrorsCarryTheCompilersText) {
    const std::string error =
        errorOf("#version 100\nvoid main() { gl_Position = undeclaredThing; }\n", fragment);
    EXPECT_THAT(error, HasSubstr("vertex shader does not compile"));
    EXPECT_THAT(error, HasSubstr("undeclaredThing"));
    // The vertex source is valid here, so the error must come from the fragment stage, where an
    // int is assigned to a vec4.
    EXPECT_THAT(errorOf(vertex, "#version 100\nvoid main() { gl_FragColor = 1; }\n"),
                HasSubstr("fragment shader does not compile"));
}

TEST_F(GpuTest, AttributesAreBoundInOrderAndMissingNamesAreErrors) {
    const ShaderProgram program(
        "#version 100\nattribute vec2 b;\nattribute vec2 a;\nuniform vec4 u;\n"
        "void main() { gl_Position = vec4(a + b, 0.0, 1.0) * u; }\n",
        fragment, {"a", "b"});
    // The source declares b before a, so these locations follow the name list and not the
    // declarations.
    EXPECT_EQ(program.attribute("a"), 0);
    EXPECT_EQ(program.attribute("b"), 1);
    EXPECT_GE(program.uniform("u"), 0);
    EXPECT_THROW(program.uniform("nothing"), GpuError);
    EXPECT_THROW(program.attribute("nothing"), GpuError);
}

}  // namespace
}  // namespace platform::gpu::testing
