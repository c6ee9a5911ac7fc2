/*
 * Turns a decoded save image into a dump tree that the text and JSON printers share. DescribeSave
 * builds the root object and calls one helper per record group; each helper reads only the image
 * it is given. Fixed-size game text fields go through FieldText and then ToUtf8. Lists of weapons,
 * units and recruits drop records whose name starts with a zero byte but keep each kept record's
 * place in its table. The floor map and the explored maps are summed into counts rather than
 * listed.
 */
#include "tools/ktool/save_dump.h"

#include <string>
#include <utility>

#include "game/dungeon/rival_maps.h"
#include "game/state/field_text.h"
#include "tools/ktool/commands.h"

namespace {

// N comes from the array type, so FieldText is given the field's full fixed size and the result is
// converted to UTF-8.
template <std::size_t N>
DumpNode Text(const char (&field)[N]) {
  return DumpText(ToUtf8(std::string(FieldText(field))));
}

// Gives one number per array element in order, zeros included, so the list is always as long as
// the array.
template <typename T, std::size_t N>
DumpNode Numbers(const T (&values)[N]) {
  DumpNode list = DumpList();
  for (const T& v : values) Append(list, DumpNumber(v));
  return list;
}

// The weapon's fields behind the entries the object already has (an empty name: no weapon).
void PutWeapon(DumpNode& object, const WeaponRecord& w) {
  Put(object, "name", Text(w.name));
  Put(object, "kind", DumpNumber(w.kind));
  Put(object, "attack", DumpNumber(w.attack));
  Put(object, "hit", DumpNumber(w.hit));
  Put(object, "effect", DumpNumber(w.effect));
  Put(object, "power", DumpNumber(w.power));
  Put(object, "price", DumpNumber(w.price));
  Put(object, "uniqueId", DumpNumber(w.uniqueId));
  Put(object, "stamp", Text(w.stamp));
  Put(object, "dropTemplate", DumpNumber(w.dropTemplate));
}

// Used for a unit's own weapon, which is dumped even when its name is empty, unlike the filtered
// tables.
DumpNode Weapon(const WeaponRecord& w) {
  DumpNode object = DumpObject();
  PutWeapon(object, w);
  return object;
}

// The named weapons of a table, each with its place in it.
template <std::size_t N>
DumpNode Weapons(const WeaponRecord (&table)[N], const char* placeName) {
  DumpNode list = DumpList();
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].name[0] == 0) continue;
    DumpNode& item = Append(list, DumpObject());
    Put(item, placeName, DumpNumber(static_cast<long long>(i)));
    PutWeapon(item, table[i]);
  }
  return list;
}

// The loot bag is filtered like the other weapon tables, so its length can differ from lootCount.
DumpNode Progress(const GameProgress& p) {
  DumpNode object = DumpObject();
  Put(object, "inUse", DumpNumber(p.inUse));
  Put(object, "place", DumpNumber(p.rankingPlace));
  Put(object, "turn", DumpNumber(p.turn));
  Put(object, "phase", DumpNumber(p.phase));
  Put(object, "gold", DumpNumber(p.gold));
  Put(object, "depthTotal", DumpNumber(p.depthTotal));
  Put(object, "totalForce", DumpNumber(p.totalForce));
  Put(object, "lootCount", DumpNumber(p.lootCount));
  Put(object, "lootBag", Weapons(p.lootBag, "index"));
  Put(object, "areaState", Numbers(p.areaState));
  Put(object, "rankingBattle", DumpNumber(p.rankingBattle));
  Put(object, "trades", DumpNumber(p.trades));
  Put(object, "crestRecipes", DumpNumber(p.crestRecipes));
  Put(object, "playSeconds", DumpNumber(p.playSeconds));
  Put(object, "flags", DumpNumber(p.flags));
  Put(object, "musicTrack", DumpNumber(p.musicTrack));
  return object;
}

DumpNode Units(const UnitRecord (&units)[kUnitCount]) {
  DumpNode list = DumpList();
  for (int i = 0; i < kUnitCount; ++i) {
    const UnitRecord& u = units[i];
    // Units with an empty name are skipped, so "index" gives the unit's slot in the table.
    if (u.name[0] == 0) continue;
    DumpNode& item = Append(list, DumpObject());
    Put(item, "index", DumpNumber(i));
    Put(item, "name", Text(u.name));
    Put(item, "class", DumpNumber(u.unitClass));
    Put(item, "personality", DumpNumber(u.personality));
    // The record keeps the level counted from 0; a stored 0 is printed as level 1.
    Put(item, "level", DumpNumber(u.level + 1));
    Put(item, "exp", DumpNumber(u.exp));
    Put(item, "hp", DumpNumber(u.hp));
    Put(item, "state", DumpNumber(u.state));
    Put(item, "team", DumpNumber(u.team));
    Put(item, "formX", DumpNumber(u.formX));
    Put(item, "formY", DumpNumber(u.formY));
    Put(item, "force", DumpNumber(u.force));
    Put(item, "baseAttack", DumpNumber(u.baseAttack));
    Put(item, "baseDefence", DumpNumber(u.baseDefence));
    Put(item, "baseSpeed", DumpNumber(u.baseSpeed));
    Put(item, "totalAttack", DumpNumber(u.totalAttack));
    Put(item, "totalHit", DumpNumber(u.totalHit));
    Put(item, "totalDefence", DumpNumber(u.totalDefence));
    Put(item, "totalSpeed", DumpNumber(u.totalSpeed));
    Put(item, "crest", DumpNumber(u.crest));
    Put(item, "attackType", DumpNumber(u.attackType));
    Put(item, "skill1", DumpNumber(u.skill1));
    Put(item, "skill2", DumpNumber(u.skill2));
    Put(item, "price", DumpNumber(u.price));
    Put(item, "battles", DumpNumber(u.battles));
    Put(item, "knockouts", DumpNumber(u.knockouts));
    Put(item, "kills", DumpNumber(u.kills));
    Put(item, "uniqueId", DumpNumber(u.uniqueId));
    Put(item, "weapon", Weapon(u.weapon));
  }
  return list;
}

DumpNode Recruits(const RecruitRecord (&recruits)[kRecruitCount]) {
  DumpNode list = DumpList();
  for (int i = 0; i < kRecruitCount; ++i) {
    const RecruitRecord& r = recruits[i];
    // The same filter as for units: an empty name means no offer in that slot.
    if (r.name[0] == 0) continue;
    DumpNode& item = Append(list, DumpObject());
    Put(item, "index", DumpNumber(i));
    Put(item, "name", Text(r.name));
    Put(item, "class", DumpNumber(r.unitClass));
    Put(item, "personality", DumpNumber(r.personality));
    Put(item, "attack", DumpNumber(r.attack));
    Put(item, "defence", DumpNumber(r.defence));
    Put(item, "speed", DumpNumber(r.speed));
    Put(item, "weaponTemplate", DumpNumber(r.weaponTemplate));
    Put(item, "arrowAvoid", DumpNumber(r.arrowAvoid));
    Put(item, "attackType", DumpNumber(r.attackType));
    Put(item, "skill1", DumpNumber(r.skill1));
    Put(item, "skill2", DumpNumber(r.skill2));
    Put(item, "price", DumpNumber(r.price));
  }
  return list;
}

DumpNode Teams(const TeamRecord (&teams)[kTeamCount]) {
  DumpNode list = DumpList();
  // Every team is listed, used or not, with its full members array, so entries that hold no unit
  // are printed as stored.
  for (int i = 0; i < kTeamCount; ++i) {
    const TeamRecord& t = teams[i];
    DumpNode& item = Append(list, DumpObject());
    Put(item, "index", DumpNumber(i));
    Put(item, "mode", DumpNumber(t.mode));
    Put(item, "side", DumpNumber(t.side));
    Put(item, "order", DumpNumber(t.order));
    Put(item, "members", Numbers(t.members));
    Put(item, "force", DumpNumber(t.force));
  }
  return list;
}

DumpNode Dungeon(const DungeonBlock& d) {
  DumpNode object = DumpObject();
  // The code fills the node after it has been inserted, through the reference that Put returns.
  DumpNode& cave = Put(object, "caveProgress", DumpObject());
  Put(cave, "deepestFloor", DumpNumber(d.caveProgress.deepestFloor));
  Put(cave, "expeditions", DumpNumber(d.caveProgress.expeditions));
  Put(cave, "leftStanding", DumpNumber(d.caveProgress.leftStanding));
  Put(cave, "returns", DumpNumber(d.caveProgress.returns));

  DumpNode& areas = Put(object, "areaProgress", DumpList());
  for (int a = 0; a < kAreaCount; ++a) {
    const AreaProgressRecord& r = d.areaProgress[a];
    DumpNode& item = Append(areas, DumpObject());
    Put(item, "index", DumpNumber(a));
    Put(item, "deepestOpened", DumpNumber(r.deepestOpened));
    Put(item, "visits", Numbers(r.visits));
    Put(item, "clears", Numbers(r.clears));
    Put(item, "returns", DumpNumber(r.returns));
  }

  DumpNode& treasures = Put(object, "treasureState", DumpList());
  for (int dungeon = 0; dungeon < kDungeonCount; ++dungeon) {
    // kind and counter are parallel lists: element k of each comes from the same treasure entry of
    // this dungeon.
    DumpNode kinds = DumpList();
    DumpNode counters = DumpList();
    for (const TreasureState& t : d.treasureState[dungeon]) {
      Append(kinds, DumpNumber(t.kind));
      Append(counters, DumpNumber(t.counter));
    }
    DumpNode& item = Append(treasures, DumpObject());
    Put(item, "dungeon", DumpNumber(dungeon));
    Put(item, "kind", std::move(kinds));
    Put(item, "counter", std::move(counters));
  }

  // The floor map and the explored maps are counted, not listed cell by cell.
  long long withTerrain = 0;
  long long unseen = 0;
  long long occupied = 0;
  // Each cell is tested against three conditions independently, so one cell can add to all three
  // counts; each comparison adds 0 or 1.
  for (const MapCell& cell : d.map) {
    withTerrain += cell.terrain != 0;
    unseen += (cell.flags & CELL_UNSEEN) != 0;
    occupied += cell.occupant != 0;
  }
  DumpNode& map = Put(object, "map", DumpObject());
  Put(map, "cellsWithTerrain", DumpNumber(withTerrain));
  Put(map, "unseenCells", DumpNumber(unseen));
  Put(map, "occupiedCells", DumpNumber(occupied));
  DumpNode& explored = Put(object, "exploredCells", DumpList());
  for (const auto& cells : d.exploredMaps) {
    long long n = 0;
    // Counts the non-zero bytes of one explored map, giving one count per map in order.
    for (const u8 cell : cells) n += cell != 0;
    Append(explored, DumpNumber(n));
  }

  const DungeonState& s = d.dungeonState;
  DumpNode& state = Put(object, "dungeonState", DumpObject());
  Put(state, "dungeon", DumpNumber(s.dungeon));
  Put(state, "floor", DumpNumber(s.floor));
  Put(state, "keyX", Numbers(s.keyX));
  Put(state, "keyY", Numbers(s.keyY));
  Put(state, "minimapMode", DumpNumber(s.minimapMode));
  Put(state, "viewFlags", DumpNumber(s.viewFlags));
  Put(state, "enemiesLeft", DumpNumber(s.enemiesLeft));
  Put(state, "floorTicks", DumpNumber(s.floorTicks));
  return object;
}

// The rivals' records, and any later record that holds something.
DumpNode Rivals(const RivalStats (&stats)[kRivalStatsCount]) {
  DumpNode list = DumpList();
  for (int i = 0; i < kRivalStatsCount; ++i) {
    // Records below kRivalCount are always listed; later ones only when fights or wins is
    // non-zero, so one with 0 fights and 0 wins is dropped and one with 3 fights is kept.
    if (i >= kRivalCount && stats[i].fights == 0 && stats[i].wins == 0) continue;
    DumpNode& item = Append(list, DumpObject());
    Put(item, "index", DumpNumber(i));
    Put(item, "fights", DumpNumber(stats[i].fights));
    Put(item, "wins", DumpNumber(stats[i].wins));
  }
  return list;
}

}  // namespace

DumpNode DescribeSave(const SaveImage& image) {
  DumpNode root = DumpObject();
  // The progress block stores the slot from 0; it is printed from 1, so a stored 2 prints as slot
  // 3.
  Put(root, "slot", DumpNumber(image.progress.slot + 1));
  Put(root, "playerTeam", DumpNumber(image.playerTeam));
  Put(root, "options", DumpNumber(image.options));
  Put(root, "progress", Progress(image.progress));
  Put(root, "units", Units(image.units));
  // The armoury's position key is "place" while the shop and the loot bag use "index"; readers of
  // the output depend on these names.
  Put(root, "armoury", Weapons(image.armoury, "place"));
  Put(root, "recruits", Recruits(image.recruits));
  Put(root, "shop", Weapons(image.shopWeapons, "index"));
  Put(root, "teams", Teams(image.teams));
  Put(root, "dungeon", Dungeon(image.dungeon));
  Put(root, "rivals", Rivals(image.rivalStats));
  return root;
}
