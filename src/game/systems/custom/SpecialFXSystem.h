#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/ecs/System.h"
#include "platform/tween/Easing.h"

namespace game::systems::custom {

// The catalogue of named effects, each a burst of particles taken from the "genericFXSource"
// pool, and the tween helpers that present panels, buttons and labels. Does no work per frame:
// the particle emitter system moves the particles.
class SpecialFXSystem : public platform::ecs::System {
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    using Effect = void (*)(double x, double y);
    using Easing = platform::tween::Easing;

    static constexpr const char* kParticlePrefab = "genericFXSource";
    static constexpr const char* kMethodPrefix = "fxMethod_";

    // Becomes instance, and installs addSFX as the scripts' effect hook.
    SpecialFXSystem();
    ~SpecialFXSystem() override;
    SpecialFXSystem(const SpecialFXSystem&) = delete;
    SpecialFXSystem& operator=(const SpecialFXSystem&) = delete;

    // The most recently constructed system still alive, or nullptr. The effects need nothing of
    // it, so once any system has been constructed they keep being served after it is gone.
    static SpecialFXSystem* instance;

    // Spawns the effect at the tween library's next update, never inside this call, at the
    // position given now. "none" and "" do nothing at all; a name without an effect, or an
    // effect that fails, does nothing when served.
    static void addSFX(const std::string& group, double x, double y);

    // Effect operations by their composed name ("fxMethod_" + effect name).
    static const std::map<std::string, Effect, std::less<>>& methods();
    // "none" and every effect name, sorted: the choices of the inspector widgets.
    static std::vector<std::string> effectNames();

    // The effects: spawn at once. Throw when the particle prefab is missing or incomplete; the
    // particles spawned before stay.
    static void fxMethod_explosion(double x, double y);
    static void fxMethod_killStone(double x, double y);
    static void fxMethod_shotgunMuzzle(double x, double y);
    static void fxMethod_uziMuzzle(double x, double y);
    static void fxMethod_pistolMuzzle(double x, double y);
    static void fxMethod_cannonMuzzle(double x, double y);
    static void fxMethod_teleport(double x, double y);
    static void fxMethod_smoking(double x, double y);
    static void fxMethod_shotgunShell(double x, double y);
    static void fxMethod_pistolShell(double x, double y);
    static void fxMethod_bfgShell(double x, double y);
    static void fxMethod_pistolClip(double x, double y);
    static void fxMethod_smgClip(double x, double y);
    static void fxMethod_heal(double x, double y);
    static void fxMethod_collectVeg(double x, double y);
    static void fxMethod_crit(double x, double y);
    static void fxMethod_damageText(double x, double y);
    static void fxMethod_freeze(double x, double y);
    static void fxMethod_buy(double x, double y);
    static void fxMethod_wallCollapse(double x, double y);

    // Tween helpers on the entity's Transform and SpriteRenderer. absolute: scale, alpha and
    // position targets stand as given; otherwise they are relative to the values at the call
    // (scale and alpha multiplied, position added). Those that read the alpha need a
    // SpriteRenderer, all need a Transform; a missing one throws std::invalid_argument.
    static void tarvo_Pop1(const EntityPtr& entity, double delay, double time, bool absolute,
                           double minScale = 0.2, double maxScale = 1.5, double endScale = 1);
    static void tarvo_PopOutAndStay1(const EntityPtr& entity, double delay, double time, bool absolute,
                                     double minScale = 0.2, double maxScale = 1.5, double endScale = 1,
                                     double startAlpha = 0, double endAlpha = 1,
                                     std::optional<Easing> upEasing = {},
                                     std::optional<Easing> downEasing = {});
    static void tarvo_PopOutAndStay2(const EntityPtr& entity, double delay, double time, bool absolute,
                                     double minScale = 0.2, double maxScale = 1.5, double endScale = 1,
                                     double startAlpha = 0, double endAlpha = 1, double rate = 1,
                                     double rateScalePercent = 0.9);
    static void tarvo_PopOutAndGo1(const EntityPtr& entity, double delay, double time, double fadeTime,
                                   bool absolute, double minScale = 0.2, double maxScale = 1.5,
                                   double endScale = 1, double startAlpha = 0, double endAlpha = 1);
    static void tarvo_PopOutAndGo2(const EntityPtr& entity, double delay, double time, double stay,
                                   double fadeTime, bool absolute, double minScale = 0.2,
                                   double maxScale = 1.5, double endScale = 1, double startAlpha = 0,
                                   double endAlpha = 1);
    static void tarvo_PopInAndGo1(const EntityPtr& entity, double delay, double time, bool absolute,
                                  double maxScale = 1.5, double endScale = 1);
    static void tarvo_PopInAndStay1(const EntityPtr& entity, double delay, double time, bool absolute,
                                    double maxScale = 1.2, double endScale = 0.4,
                                    std::optional<Easing> upEasing = {},
                                    std::optional<Easing> downEasing = {});
    static void tarvo_BlinkingLoop1(const EntityPtr& entity, double time, bool absolute = true,
                                    double low = 0, double high = 1);
    static void tarvo_Blink(const EntityPtr& entity, double time, bool absolute = true, double low = 0,
                            double high = 1);
    static void tarvo_Bump1(const EntityPtr& entity, double dx, double dy, double time);
    static void tarvo_MoveInAndGo1(const EntityPtr& entity, double delay, double time, bool absolute,
                                   double x, double y);
    static void tarvo_MoveInAndStay1(const EntityPtr& entity, double delay, double time, bool absolute,
                                     double x, double y);
    static void tarvo_MoveInAndStay2(const EntityPtr& entity, double delay, double time, bool absolute,
                                     double x0, double y0, double x1, double y1,
                                     std::optional<Easing> easing = {});
    static void tarvo_MoveInAndMoveOut1(const EntityPtr& entity, double delay, double time, double stay,
                                        bool absolute, double x0, double y0, double x1, double y1,
                                        std::optional<Easing> inEasing = {},
                                        std::optional<Easing> outEasing = {});
    static void tarvo_stop(const EntityPtr& entity);

private:
    // Takes a particle from the pool, places, scales and animates it, gives it the default
    // update with start and end values equal, and adds it to the engine. life in tenths of a
    // second. The effect then changes end values on the entity returned.
    static EntityPtr makeDefaultParticle(double x, double y, double velX, double velY, double gravX,
                                         double gravY, double scaleX, double scaleY, double spin,
                                         double alpha, int layer, const std::string& label, bool loop,
                                         double frameTime, double life);
    // One tossed particle: upward within 45° of vertical, the faster and larger the smaller its r.
    // Starts at scale scaleBase − r/2 and ends at 1 − r; spin: turning from U[10, 20) down to
    // U[5, 10) radians per second, else none.
    static EntityPtr tossed(double x, double y, const std::string& label, double reach, double gravity,
                            double scaleBase, int layer, bool spin);
    // A shell or clip thrown back and up, tumbling at spin to a stop while it fades out.
    static EntityPtr ejected(double x, double y, const std::string& label, double velX, double velY,
                             double spin);
    static void shell(double x, double y, const std::string& label);
    static void clip(double x, double y, const std::string& label);
    // The expanding ring of "heal", "freeze" and "buy"; life in tenths of a second.
    static EntityPtr flash(double x, double y, double endScale, double life);

    // An effect asked for and not yet served. Effects are asked for at every shot and hit, so the
    // deferred call carries only the request's serial, which its std::function holds without
    // allocating, and the requests wait in a reused list.
    struct Request {
        Effect effect;  // nullptr for a name without an effect
        double x;
        double y;
        std::uint64_t serial;
    };
    static void serve(std::uint64_t serial);

    // The object the deferral tweens of addSFX aim at; it holds nothing.
    static const char placeholder_;
    static bool constructed_;
    // In the order asked; the deferred calls complete in that order, so the front request is the
    // next one served, once those whose calls were stopped are passed over.
    static std::vector<Request> requests_;
    static std::size_t nextRequest_;
    static std::uint64_t lastSerial_;
};

}  // namespace game::systems::custom
