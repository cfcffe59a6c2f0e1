/*
 * Fills the engine's lookup tables with the game's own classes, so that documents can name them as
 * text. Plain value classes go into the class table, scripts and components into DataOperations
 * under a string key, and most value classes once more as codecs that turn their values into text
 * and back. App's constructor runs it before init(), since a document can be built only once the
 * names in it are known. Last, a function pointer gives the engine's effect choices the game's
 * effect names, which spares the engine from including game code.
 */
#include "game/GameRegistrations.h"

#include <string>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/Registration.h"
#include "brenvale/views/valueEditors/ChoiceCache.h"
#include "game/components/Collectable.h"
#include "game/components/CollectableReceiver.h"
#include "game/components/CollisionSound.h"
#include "game/components/ConstantMover.h"
#include "game/components/DamageInflictor.h"
#include "game/components/DamageReceiver.h"
#include "game/components/Exploder.h"
#include "game/components/Fan.h"
#include "game/components/Health.h"
#include "game/components/ImpulseGainer.h"
#include "game/components/ImpulseGiver.h"
#include "game/components/KillOnClick.h"
#include "game/components/KillOnTimer.h"
#include "game/components/Magnet.h"
#include "game/components/Parent.h"
#include "game/components/Particle.h"
#include "game/components/ParticleEmitter.h"
#include "game/components/PathFollower.h"
#include "game/components/PrefabSwitcher.h"
#include "game/components/RopeMarker.h"
#include "game/components/Spring.h"
#include "game/components/SpringHead.h"
#include "game/components/Switcher.h"
#include "game/components/Teleporter.h"
#include "game/components/gui/Button.h"
#include "game/components/gui/IconBar.h"
#include "game/components/ui/Clickable.h"
#include "game/components/ui/SimpleBar.h"
#include "game/objects/ButtonFunction.h"
#include "game/objects/ButtonStateSwitcher.h"
#include "game/objects/CollectableType.h"
#include "game/objects/CollectableTypes.h"
#include "game/objects/ImpulseGiverPrefab.h"
#include "game/objects/ParticleEmitterPreset.h"
#include "game/objects/PrefabSelector.h"
#include "game/objects/SpecialFX.h"
#include "game/objects/SpringHeadPrefab.h"
#include "game/objects/SwitchData.h"
#include "game/objects/WaveList.h"
#include "game/objects/Waypoints.h"
#include "game/scripts/AttackerAvoider.h"
#include "game/scripts/BFG.h"
#include "game/scripts/BasicAttacker.h"
#include "game/scripts/Boss.h"
#include "game/scripts/Bullet.h"
#include "game/scripts/Cannon.h"
#include "game/scripts/DeathKnight.h"
#include "game/scripts/Fox.h"
#include "game/scripts/GardenObject.h"
#include "game/scripts/GoblinAttacker.h"
#include "game/scripts/Grenade.h"
#include "game/scripts/HudGunButton.h"
#include "game/scripts/HudPartnerButton.h"
#include "game/scripts/JumperBeast.h"
#include "game/scripts/MageBeast.h"
#include "game/scripts/Medved.h"
#include "game/scripts/PartnerFlag.h"
#include "game/scripts/PartnerWalkIn.h"
#include "game/scripts/Pistol.h"
#include "game/scripts/PlayerBunny.h"
#include "game/scripts/Rider.h"
#include "game/scripts/ShopButton.h"
#include "game/scripts/ShopOwner.h"
#include "game/scripts/ShopOwnerField.h"
#include "game/scripts/Shotgun.h"
#include "game/scripts/Sonic.h"
#include "game/scripts/Wall.h"
#include "game/scripts/WaveCommander.h"
#include "game/scripts/Wifu.h"
#include "game/scripts/btn/ChangeGameStateBtnScript.h"
#include "game/scripts/btn/DefaultBtnScript.h"
#include "game/scripts/btn/HideResetOptionsBtnScript.h"
#include "game/scripts/btn/ResetGameSavesBtnScript.h"
#include "game/scripts/btn/SaveStatsBtnScript.h"
#include "game/scripts/btn/ShowCreditsBtnScript.h"
#include "game/scripts/btn/ShowResetOptionsBtnScript.h"
#include "game/scripts/btn/SoundStateBtnScript.h"
#include "game/scripts/states/IntroScreenScript.h"
#include "game/scripts/states/LevelStateScript.h"
#include "game/scripts/states/LevelsScreenScript.h"
#include "game/scripts/states/ShopScreenScript.h"
#include "game/scripts/states/TitleScreenScript.h"
#include "game/scripts/states/WinScreenScript.h"
#include "game/scripts/ui/ScreenChanger.h"
#include "game/systems/custom/CollectableReceiverSystem.h"
#include "game/systems/custom/CollisionSoundSystem.h"
#include "game/systems/custom/ConstantMoverSystem.h"
#include "game/systems/custom/DamageInflictorSystem.h"
#include "game/systems/custom/DamageReceiverSystem.h"
#include "game/systems/custom/ExploderSystem.h"
#include "game/systems/custom/FanSystem.h"
#include "game/systems/custom/HealthSystem.h"
#include "game/systems/custom/ImpulseGainerSystem.h"
#include "game/systems/custom/ImpulseGiverSystem.h"
#include "game/systems/custom/KillOnClickSystem.h"
#include "game/systems/custom/KillOnTimerSystem.h"
#include "game/systems/custom/MagnetSystem.h"
#include "game/systems/custom/ParticleEmitterSystem.h"
#include "game/systems/custom/PathFollowerEditingSystem.h"
#include "game/systems/custom/PathFollowerSystem.h"
#include "game/systems/custom/PrefabSwitcherSystem.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "game/systems/custom/SpringHeadSystem.h"
#include "game/systems/custom/SpringSystem.h"
#include "game/systems/custom/SwitcherSystem.h"
#include "game/systems/custom/TeleporterSystem.h"
#include "game/systems/gui/ButtonSystem.h"
#include "game/systems/gui/IconBarSystem.h"
#include "game/systems/gui/ParentSystem.h"
#include "game/systems/ui/ClickableSystem.h"
#include "game/systems/ui/SimpleBarSystem.h"
#include "game/views/valueEditors/ButtonFunctionValueEditor.h"
#include "game/views/valueEditors/ButtonStateSwitcherValueEditor.h"
#include "game/views/valueEditors/CollectableTypeValueEditor.h"
#include "game/views/valueEditors/CollectableTypesValueEditor.h"
#include "game/views/valueEditors/ImpulseGiverPrefabValueEditor.h"
#include "game/views/valueEditors/ParticleEmitterPresetValueEditor.h"
#include "game/views/valueEditors/PrefabSelectorValueEditor.h"
#include "game/views/valueEditors/SpecialFXValueEditor.h"
#include "game/views/valueEditors/SpringHeadPrefabValueEditor.h"
#include "game/views/valueEditors/SwitchDataValueEditor.h"
#include "game/views/valueEditors/WaveListValueEditor.h"
#include "game/views/valueEditors/WaypointsValueEditor.h"
#include "platform/reflect/ClassTable.h"

namespace game {

using brenvale::utils::addCodec;
using brenvale::utils::DataOperations;
using brenvale::utils::systemOf;
using platform::reflect::ClassInfo;
using platform::reflect::ClassTable;
namespace c = components;
namespace o = objects;
namespace s = systems;
namespace ve = views::valueEditors;

// Does its work once per process, however many App objects are constructed. The tables are filled
// through static functions and belong to no single application, so a second pass would enter the
// same keys again.
void registerGameClasses() {
    static bool done = false;
    if (done) return;
    // Set before the work and not after it: if a registration below throws, a later call returns
    // at once and does not enter the first classes a second time.
    done = true;

    // The classes a document can name that are neither registered components nor scripts, which
    // addComponent and addScript enter in the class table themselves.
    for (const ClassInfo* cls :
         {&c::Particle::staticClass(), &o::SpecialFX::staticClass(), &o::CollectableType::staticClass(),
          &o::CollectableTypes::staticClass(), &o::ImpulseGiverPrefab::staticClass(),
          &o::PrefabSelector::staticClass(), &o::SpringHeadPrefab::staticClass(),
          &o::Waypoints::staticClass(), &o::SwitchData::staticClass(), &o::ButtonFunction::staticClass(),
          &o::ButtonStateSwitcher::staticClass(), &o::ParticleEmitterPreset::staticClass(),
          &o::WaveList::staticClass(), &c::RopeMarker::staticClass()})
        ClassTable::add(*cls);

    // The scripts, one line each, in the order: buttons, the screen changer, the screens and the
    // day, the day's actors (package scripts), then the heads-up and shop buttons, whose keys
    // are spelled "sciprts::", and the shop keeper.
    const auto script = &DataOperations::addScript;
    // The key is the text a document uses, with a dot between packages and "::" before the class
    // name: scripts::btn::DefaultBtnScript is written "scripts.btn::DefaultBtnScript". Key and
    // class are separate arguments that the compiler cannot compare, so a copied line with only
    // one of them changed still builds and binds the key to another class.
    script("scripts.btn::DefaultBtnScript", scripts::btn::DefaultBtnScript::staticClass());
    script("scripts.btn::ChangeGameStateBtnScript", scripts::btn::ChangeGameStateBtnScript::staticClass());
    script("scripts.btn::SoundStateBtnScript", scripts::btn::SoundStateBtnScript::staticClass());
    script("scripts.btn::ShowCreditsBtnScript", scripts::btn::ShowCreditsBtnScript::staticClass());
    script("scripts.btn::ShowResetOptionsBtnScript", scripts::btn::ShowResetOptionsBtnScript::staticClass());
    script("scripts.btn::HideResetOptionsBtnScript", scripts::btn::HideResetOptionsBtnScript::staticClass());
    script("scripts.btn::ResetGameSavesBtnScript", scripts::btn::ResetGameSavesBtnScript::staticClass());
    script("scripts.btn::SaveStatsBtnScript", scripts::btn::SaveStatsBtnScript::staticClass());
    // App::changeScreen() reaches this class directly in C++ through setup(); the entry here makes
    // it known by name as well.
    script("scripts.ui::ScreenChanger", scripts::ui::ScreenChanger::staticClass());
    // The screens share the prefix "scripts.states::". The day's LevelStateScript has it too,
    // although it is entered further down beside the actors, so look for a script by its key and
    // not by its position.
    script("scripts.states::TitleScreenScript", scripts::states::TitleScreenScript::staticClass());
    script("scripts.states::IntroScreenScript", scripts::states::IntroScreenScript::staticClass());

    // The two screens no scene of the game leads to, and the shop: its screen, its purchase
    // buttons and its keeper.
    script("scripts.states::WinScreenScript", scripts::states::WinScreenScript::staticClass());
    script("scripts.states::LevelsScreenScript", scripts::states::LevelsScreenScript::staticClass());
    script("scripts.states::ShopScreenScript", scripts::states::ShopScreenScript::staticClass());
    // The key is plain text and has to agree letter for letter with the documents that name it. A
    // change of its spelling here must be made in those documents at the same time.
    script("sciprts::ShopButton", scripts::ShopButton::staticClass());
    script("scripts::ShopOwner", scripts::ShopOwner::staticClass());
    // The day: its state machine, the player, its guns and bullets, the partners and their
    // launchers, the attackers and the waves.
    script("scripts.states::LevelStateScript", scripts::states::LevelStateScript::staticClass());
    // The scripts directly in the namespace scripts have no package and so no dot: the key of
    // Bullet is its C++ name within the game. The three button scripts with the prefix "sciprts::"
    // are the exception.
    script("scripts::Bullet", scripts::Bullet::staticClass());
    script("scripts::Pistol", scripts::Pistol::staticClass());
    // No header is named after Uzi; the class comes in with one of the other script headers, which
    // must therefore stay included even if its own script were dropped from this list.
    script("scripts::Uzi", scripts::Uzi::staticClass());
    script("scripts::Cannon", scripts::Cannon::staticClass());
    script("scripts::Shotgun", scripts::Shotgun::staticClass());
    script("scripts::BFG", scripts::BFG::staticClass());
    script("scripts::PlayerBunny", scripts::PlayerBunny::staticClass());
    script("scripts::Grenade", scripts::Grenade::staticClass());
    script("scripts::PartnerFlag", scripts::PartnerFlag::staticClass());
    script("scripts::PartnerWalkIn", scripts::PartnerWalkIn::staticClass());
    script("scripts::Wifu", scripts::Wifu::staticClass());
    script("scripts::Fox", scripts::Fox::staticClass());
    script("scripts::Sonic", scripts::Sonic::staticClass());
    script("scripts::Medved", scripts::Medved::staticClass());
    script("scripts::BasicAttacker", scripts::BasicAttacker::staticClass());
    script("scripts::GoblinAttacker", scripts::GoblinAttacker::staticClass());
    script("scripts::AttackerAvoider", scripts::AttackerAvoider::staticClass());
    script("scripts::DeathKnight", scripts::DeathKnight::staticClass());
    script("scripts::JumperBeast", scripts::JumperBeast::staticClass());
    script("scripts::MageBeast", scripts::MageBeast::staticClass());
    script("scripts::Rider", scripts::Rider::staticClass());
    script("scripts::Boss", scripts::Boss::staticClass());
    script("scripts::WaveCommander", scripts::WaveCommander::staticClass());
    // This key and the next begin differently from the actors' keys above. "scripts::HudGunButton"
    // would be another key, which nothing registers here.
    script("sciprts::HudGunButton", scripts::HudGunButton::staticClass());
    script("sciprts::HudPartnerButton", scripts::HudPartnerButton::staticClass());
    // The field's vegetables and walls, and the shop keeper who ends the first day.
    script("scripts::GardenObject", scripts::GardenObject::staticClass());
    script("scripts::Wall", scripts::Wall::staticClass());
    // A class apart from ShopOwner, with a key of its own. The two names differ only in their
    // ending, so take care which one a scene is given.
    script("scripts::ShopOwnerField", scripts::ShopOwnerField::staticClass());

    // The components in registration order. RopeMarker is only in the class table: scenes name it,
    // switch data and the editor's lists do not.
    DataOperations::addComponent("components::DamageInflictor", c::DamageInflictor::staticClass(),
                                 systemOf<s::custom::DamageInflictorSystem>());
    // systemOf gives something that makes the system when called, so no system exists after
    // registration. App::changeState() takes its systems from the state table and not from this
    // call, so a new component's system needs a row there as well before it runs in the game.
    DataOperations::addComponent("components::DamageReceiver", c::DamageReceiver::staticClass(),
                                 systemOf<s::custom::DamageReceiverSystem>());
    DataOperations::addComponent("components::Health", c::Health::staticClass(),
                                 systemOf<s::custom::HealthSystem>());
    // The only component here that is registered without a system. The system argument can be left
    // out, so a component that just holds data for others needs no more than its key and its
    // class.
    DataOperations::addComponent("components::Collectable", c::Collectable::staticClass());
    DataOperations::addComponent("components::CollectableReceiver", c::CollectableReceiver::staticClass(),
                                 systemOf<s::custom::CollectableReceiverSystem>());
    // The package appears in the key with a dot here, as in the script keys:
    // components::gui::Button becomes "components.gui::Button".
    DataOperations::addComponent("components.gui::Button", c::gui::Button::staticClass(),
                                 systemOf<s::gui::ButtonSystem>());
    // Similar names live in different tables. ImpulseGiver is a component and has a system, while
    // ImpulseGiverPrefab is a value class and has a codec below. SpringHead and SpringHeadPrefab
    // are divided in the same way.
    DataOperations::addComponent("components::ImpulseGiver", c::ImpulseGiver::staticClass(),
                                 systemOf<s::custom::ImpulseGiverSystem>());
    DataOperations::addComponent("components::Fan", c::Fan::staticClass(), systemOf<s::custom::FanSystem>());
    DataOperations::addComponent("components::SpringHead", c::SpringHead::staticClass(),
                                 systemOf<s::custom::SpringHeadSystem>());
    DataOperations::addComponent("components::Spring", c::Spring::staticClass(),
                                 systemOf<s::custom::SpringSystem>());
    DataOperations::addComponent("components::ImpulseGainer", c::ImpulseGainer::staticClass(),
                                 systemOf<s::custom::ImpulseGainerSystem>());
    DataOperations::addComponent("components::CollisionSound", c::CollisionSound::staticClass(),
                                 systemOf<s::custom::CollisionSoundSystem>());
    DataOperations::addComponent("components::Magnet", c::Magnet::staticClass(),
                                 systemOf<s::custom::MagnetSystem>());
    DataOperations::addComponent("components::Teleporter", c::Teleporter::staticClass(),
                                 systemOf<s::custom::TeleporterSystem>());
    // Not to be confused with Switcher further down: the two are separate components, each with
    // its own key and its own system.
    DataOperations::addComponent("components::PrefabSwitcher", c::PrefabSwitcher::staticClass(),
                                 systemOf<s::custom::PrefabSwitcherSystem>());
    // The class is in components::ui, but its key has no "ui" in it. SimpleBar below is entered
    // likewise, so the key of a component cannot be worked out from its namespace and has to be
    // looked up here.
    DataOperations::addComponent("components::Clickable", c::ui::Clickable::staticClass(),
                                 systemOf<s::ui::ClickableSystem>());
    DataOperations::addComponent("components::KillOnClick", c::KillOnClick::staticClass(),
                                 systemOf<s::custom::KillOnClickSystem>());
    DataOperations::addComponent("components::KillOnTimer", c::KillOnTimer::staticClass(),
                                 systemOf<s::custom::KillOnTimerSystem>());
    DataOperations::addComponent("components::Exploder", c::Exploder::staticClass(),
                                 systemOf<s::custom::ExploderSystem>());
    // The one component with a second system, for editing. EditorApp::changeState() goes through
    // the registered components when the state is "editor" and adds each editing system it finds
    // at the preRender priority, so this one draws before the frame is presented. The game's own
    // App::changeState() does not add it from here.
    DataOperations::addComponent("components::PathFollower", c::PathFollower::staticClass(),
                                 systemOf<s::custom::PathFollowerSystem>(),
                                 systemOf<s::custom::PathFollowerEditingSystem>());
    DataOperations::addComponent("components::Switcher", c::Switcher::staticClass(),
                                 systemOf<s::custom::SwitcherSystem>());
    DataOperations::addComponent("components::ConstantMover", c::ConstantMover::staticClass(),
                                 systemOf<s::custom::ConstantMoverSystem>());
    DataOperations::addComponent("components::SimpleBar", c::ui::SimpleBar::staticClass(),
                                 systemOf<s::ui::SimpleBarSystem>());
    DataOperations::addComponent("components.gui::IconBar", c::gui::IconBar::staticClass(),
                                 systemOf<s::gui::IconBarSystem>());
    // The reverse of Clickable: the key carries a package, "components.custom", that the class
    // does not have in C++, where it is directly in components. Documents must use the longer
    // form.
    DataOperations::addComponent("components.custom::ParticleEmitter", c::ParticleEmitter::staticClass(),
                                 systemOf<s::custom::ParticleEmitterSystem>());
    // The system sits in systems::gui although the component is in no such package; key, class and
    // system are three independent choices in these calls.
    DataOperations::addComponent("components::Parent", c::Parent::staticClass(),
                                 systemOf<s::gui::ParentSystem>());

    // Each codec is keyed by the value class's text name and comes from the static functions of
    // its editor class, such as serialize, deserialize and copy. A new value class needs two
    // entries: one in the class list at the top, so that documents can name it, and one here, so
    // that its values can be read and written as attribute text. Of that list only Particle and
    // RopeMarker have no codec.
    addCodec<ve::SpecialFXValueEditor>("objects::SpecialFX");
    // This key and the next differ by a single letter and belong to two classes with an editor
    // class each. If they were exchanged the code would still compile, but each type's text would
    // go through the other's functions.
    addCodec<ve::CollectableTypeValueEditor>("objects::CollectableType");
    addCodec<ve::CollectableTypesValueEditor>("objects::CollectableTypes");
    addCodec<ve::ImpulseGiverPrefabValueEditor>("objects::ImpulseGiverPrefab");
    addCodec<ve::PrefabSelectorValueEditor>("objects::PrefabSelector");
    addCodec<ve::SpringHeadPrefabValueEditor>("objects::SpringHeadPrefab");
    addCodec<ve::WaypointsValueEditor>("objects::Waypoints");
    addCodec<ve::SwitchDataValueEditor>("objects::SwitchData");
    addCodec<ve::ButtonFunctionValueEditor>("objects::ButtonFunction");
    addCodec<ve::ButtonStateSwitcherValueEditor>("objects::ButtonStateSwitcher");
    addCodec<ve::ParticleEmitterPresetValueEditor>("objects::ParticleEmitterPreset");
    // The key has to name the type that the editor class handles, since nothing in the call checks
    // one against the other.
    addCodec<ve::WaveListValueEditor>("objects::WaveList");

    // The engine's effect choices list the game's catalogue.
    brenvale::views::valueEditors::effectNames = &s::custom::SpecialFXSystem::effectNames;
}

}  // namespace game
