/*
 * Links entities to the physics world in both directions. When a node arrives, setupBody
 * translates its Transform, colliders and materials into a body definition and stores the
 * resulting handle in the RigidBody. Each update then steps the world and copies poses from the
 * bodies into the Transforms, along with the centre-of-mass offset for sprites. addToEngine
 * fetches and configures the world, which has to happen before any body is built or stepped. When
 * a node leaves, its body is removed and the handle emptied.
 */
#include "brenvale/systems/RigidBodySystem.h"

#include <cmath>
#include <utility>

#include "brenvale/BrenApp.h"
#include "brenvale/components/ColliderBox.h"
#include "brenvale/components/ColliderCircle.h"
#include "brenvale/components/ColliderPolygon.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/systems/PhysicsDebugDrawing.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "platform/physics/Geometry.h"
#include "platform/reflect/Record.h"

namespace brenvale::systems {

namespace ph = platform::physics;
using components::ColliderBox;
using components::ColliderCircle;
using components::ColliderPolygon;

namespace {

ph::BodyType bodyTypeOf(const objects::PhysicsBodyType* type) {
    if (type != nullptr && type->group == "dynamic") return ph::BodyType::Dynamic;
    if (type != nullptr && type->group == "kinematic") return ph::BodyType::Kinematic;
    return ph::BodyType::Static;  // "static", and any word that names no kind
}

// A missing material, or one without data, gives the default ph::Material. Of the friction values
// only dynamicFriction is passed on.
ph::Material materialOf(const std::shared_ptr<objects::PhysicsMaterial>& material) {
    if (!material || !material->data) return {};
    const objects::PhysicsMaterialData& data = *material->data;
    return {data.elasticity, data.dynamicFriction, data.density};
}

ph::ShapeDef shapeDef(bool trigger, const std::string& id,
                      const std::shared_ptr<objects::PhysicsMaterial>& m) {
    ph::ShapeDef shape;
    shape.sensor = trigger;
    shape.id = id;
    shape.material = materialOf(m);
    return shape;
}

// A scale that is not a usable number is no scale; 0 is kept and leaves no shape to build.
double scaleOf(double scale) {
    return ph::usable(scale) ? scale : 1.0;
}

}  // namespace

RigidBodySystem::RigidBodySystem(std::shared_ptr<utils::GameConfig> config,
                                 std::shared_ptr<platform::ecs::Engine> engine)
    : config(std::move(config)), engine(std::move(engine)) {}

// Defined here because destroying the unique_ptr needs the complete PhysicsDebugDrawing, which the
// header only declares.
RigidBodySystem::~RigidBodySystem() = default;

// Falls back when there is no record or when the value does not convert to a usable number.
double RigidBodySystem::configNumber(const char* key, double fallback) const {
    if (!config || !config->gameConfig) return fallback;
    const double value = config->gameConfig->get(key).toNumber();
    return ph::usable(value) ? value : fallback;
}

void RigidBodySystem::addToEngine(platform::ecs::Engine& engine) {
    // world must be set before the base class joins the engine, because setupBody dereferences it
    // for each arriving node.
    world = &utils::PhysicsOperations::getWorld();
    world->setGravity({configNumber("vorel_gravity_x", 0), configNumber("vorel_gravity_y", 0)});
    // Chipmunk has one iteration count for velocities and positions together.
    world->setIterations(static_cast<int>(configNumber("vorel_velocityIterations", 4) +
                                          configNumber("vorel_positionIterations", 4)));
    if (config && config->gameConfig && config->gameConfig->get("vorel_debugDraw").toBool())
        debugDrawing_ = std::make_unique<PhysicsDebugDrawing>(BrenApp::context);
    SubscribingSystem::addToEngine(engine);
}

void RigidBodySystem::removeFromEngine(platform::ecs::Engine& engine) {
    SubscribingSystem::removeFromEngine(engine);  // every departure takes its body out
    // Destroying the drawing also takes it off the context's overlay signal, so its last picture
    // stops being shown.
    debugDrawing_.reset();
    world->clear();
}

void RigidBodySystem::setupBody(node::RigidBodyNode& node) {
    components::RigidBody& rigidBody = *node.rigidBody;
    // The handle alone is not enough: one whose body the world no longer has leads to a new body.
    if (rigidBody.hasBody() && world->exists(rigidBody.body)) return;
    const components::Transform& transform = *node.transform;
    const platform::ecs::Entity& entity = *node.entity;

    // The definition still holds the previous entity's values, so every field used here is
    // assigned anew and the shape list emptied; anything left out would carry over to the next
    // body.
    ph::BodyDef& def = bodyDef_;
    def.shapes.clear();
    def.type = bodyTypeOf(rigidBody.type.get());
    def.allowRotation = rigidBody.bAllowRotation;
    def.origin = {transform.x, transform.y};
    def.angle = ph::usable(transform.rotation) ? transform.rotation : 0.0;
    def.userData = utils::PhysicsOperations::bodyData(entity);
    const double scaleX = scaleOf(transform.scale_x);
    const double scaleY = scaleOf(transform.scale_y);
    // Scaling is applied to the finished shape, and skipped when both factors are 1.
    const auto add = [&](ph::ShapeDef shape) {
        def.shapes.push_back(scaleX != 1.0 || scaleY != 1.0 ? ph::scaled(shape, scaleX, scaleY)
                                                            : std::move(shape));
    };
    // The three collider checks are independent, so an entity with a box and a circle gets one
    // body with both shapes.
    if (const auto box = entity.get<ColliderBox>()) {
        ph::ShapeDef shape = shapeDef(box->bTrigger, box->id, box->material);
        shape.geometry = ph::Box{box->width, box->height, {box->offset_x, box->offset_y}};
        add(std::move(shape));
    }
    if (const auto circle = entity.get<ColliderCircle>()) {
        ph::ShapeDef shape = shapeDef(circle->bTrigger, circle->id, circle->material);
        shape.geometry = ph::Circle{circle->radius, {circle->offset_x, circle->offset_y}};
        add(std::move(shape));
    }
    if (const auto polygon = entity.get<ColliderPolygon>()) {
        ph::ShapeDef shape = shapeDef(polygon->bTrigger, polygon->id, polygon->material);
        ph::Polygon outline;
        outline.offset = {polygon->offset_x, polygon->offset_y};
        if (polygon->pointsArray) {
            // The list is flat x, y pairs: 0, 0, 10, 0, 7 yields the points (0, 0) and (10, 0).
            const std::vector<double>& points = polygon->pointsArray->points;
            // A trailing odd number names no point.
            for (std::size_t i = 0; i + 1 < points.size(); i += 2)
                outline.points.push_back({points[i], points[i + 1]});
        }
        shape.geometry = std::move(outline);
        add(std::move(shape));
    }
    // The world refuses a non-finite origin; such an entity stays outside the physics.
    rigidBody.body = world->createBody(def);
    const ph::Vec2 com = world->localCentreOfMass(rigidBody.body);
    // Stored negated: a centre of mass at (3, -2) from the origin becomes (-3, 2), which update
    // hands to the sprite.
    rigidBody.localCOM = {-com.x, -com.y};
}

void RigidBodySystem::removeBody(node::RigidBodyNode& node) {
    components::RigidBody& rigidBody = *node.rigidBody;
    if (rigidBody.hasBody()) world->removeBody(rigidBody.body);
    // With the handle emptied, a repeated removal does nothing and setupBody can build again.
    rigidBody.body = {};
}

void RigidBodySystem::update(double) {
    if (!bActive || !nodes) return;
    // The step has a fixed length, whatever time the caller passes.
    world->step(BrenApp::timeStep);
    for (const auto& node : *nodes) {
        const components::RigidBody& rigidBody = *node->rigidBody;
        ph::Vec2 position;
        double angle = 0.0;
        // A body that is not in the world at the moment is skipped, so its entity keeps its last
        // Transform.
        if (!rigidBody.hasBody() || !world->poseInWorld(rigidBody.body, position, angle)) continue;
        // Slots are addressed by body index and added on demand: index 12 grows a shorter list to
        // 13 entries.
        if (rigidBody.body.index >= spritesByBody_.size())
            spritesByBody_.resize(std::size_t{rigidBody.body.index} + 1);
        // A sprite is optional; without one the Transform is still written.
        if (auto* const sprite = spritesByBody_[rigidBody.body.index].find(*node->entity))
            sprite->localCOM() = {rigidBody.localCOM.x, rigidBody.localCOM.y};
        components::Transform& transform = *node->transform;
        transform.x = position.x;
        transform.y = position.y;
        transform.rotation = angle;
    }
    // Drawn after the step, so the picture shows the same poses that were just copied.
    if (debugDrawing_) debugDrawing_->draw(*world);
}

}  // namespace brenvale::systems
