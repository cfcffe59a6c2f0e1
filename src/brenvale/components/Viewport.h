#pragma once

#include <array>
#include <memory>
#include <optional>

#include "brenvale/objects/CullingMethod.h"
#include "brenvale/objects/RenderMethod.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// A 4×4 matrix, column-major as GL takes it (element [4 × column + row]).
using Matrix4 = std::array<float, 16>;

// A camera's view. With the default size the camera entity's Transform is the world point
// at the picture's top-left corner.
class Viewport : public platform::reflect::Object {
    BV_REFLECT(Viewport)
public:
    // The render size of the configuration (800 × 500 without configuration).
    Viewport();

    // The view in world units; the projection always spans the render size.
    double width = 0;
    double height = 0;
    // Sounds are panned by this camera.
    bool bReceivesSound = true;
    std::shared_ptr<objects::RenderMethod> renderMethod = std::make_shared<objects::RenderMethod>();
    std::shared_ptr<objects::CullingMethod> cullingMethod = std::make_shared<objects::CullingMethod>();

    // None until the viewport is instantiated by a viewport system; the projection is made
    // once, the others rebuilt in place at every drawing pass.
    struct Matrices {
        Matrix4 mtxView{};
        Matrix4 mtxProj{};
        Matrix4 mtxViewProj{};
        Matrix4 mtxViewNoTransform{};
        Matrix4 mtxViewProjNoTransform{};
    };
    bool instantiated() const { return matrices_.has_value(); }
    // Only while instantiated.
    const Matrix4& mtxView() const { return matrices_->mtxView; }
    const Matrix4& mtxProj() const { return matrices_->mtxProj; }
    const Matrix4& mtxViewProj() const { return matrices_->mtxViewProj; }
    const Matrix4& mtxViewNoTransform() const { return matrices_->mtxViewNoTransform; }
    const Matrix4& mtxViewProjNoTransform() const { return matrices_->mtxViewProjNoTransform; }
    std::optional<Matrices>& matrices() { return matrices_; }

private:
    std::optional<Matrices> matrices_;
};

}  // namespace brenvale::components
