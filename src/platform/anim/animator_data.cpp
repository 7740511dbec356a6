/*
 * Turns the five text fields of an animator into one AnimatorController, or throws
 * AnimatorDataError naming the entry at fault. Each array is first parsed entry by entry without
 * regard to the others; crossCheck then tests the names that link them and declares parameters
 * that only conditions mention. A `where` string is handed down and extended at each level, so a
 * message can point at transitions[2].conditions[0]. The first problem ends the parse, and no
 * partly checked controller is returned.
 */
#include "platform/anim/animator_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace busline {

namespace {

using nlohmann::json;

// Being noreturn, it lets a function such as parameterType end on a call to it without returning a
// value.
[[noreturn]] void fail(const std::string& where, const std::string& problem) {
  throw AnimatorDataError(where + ": " + problem);
}

std::string indexed(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

json parseArray(const std::string& text, const std::string& field) {
  // A field left empty counts as an empty list. Text of nothing but spaces is not empty and fails
  // below as invalid JSON.
  if (text.empty()) return json::array();
  // The false turns off the parser's own exceptions: bad text comes back as a discarded value, so
  // the error thrown can name the scene field.
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) fail(field, "is not valid JSON");
  if (!parsed.is_array()) fail(field, "must be a JSON array of entries");
  return parsed;
}

// The result refers into entry and lives no longer than it does. The object test here also serves
// the parsers that call optionalMember, which makes no such test.
const json& member(const json& entry, const char* key, const std::string& where) {
  if (!entry.is_object()) fail(where, "must be a JSON object");
  const auto found = entry.find(key);
  if (found == entry.end()) fail(where, std::string("needs \"") + key + "\"");
  return *found;
}

std::string stringMember(const json& entry, const char* key, const std::string& where) {
  const json& value = member(entry, key, where);
  if (!value.is_string()) fail(where + "." + key, "must be a string");
  return value.get<std::string>();
}

template <class T>
T optionalMember(const json& entry, const char* key, T fallback, const std::string& where) {
  // On a value that is not an object, find returns end, so the fallback is used and the complaint
  // is left to a member call in the same parser.
  const auto found = entry.find(key);
  if (found == entry.end()) return fallback;
  try {
    // get throws the library's own exception on a mismatch; it is caught so that the error says
    // which entry is wrong and shows its value.
    return found->get<T>();
  } catch (const json::exception&) {
    fail(where + "." + key, "has the wrong kind of value: " + found->dump());
  }
}

float numberOf(const json& value, const std::string& where) {
  // The test is needed because get<float> alone would accept a JSON true as 1.
  if (!value.is_number()) fail(where, "must be a number, not " + value.dump());
  return value.get<float>();
}

// --- parameters ------------------------------------------------------------------

ParameterType parameterType(const std::string& name, const std::string& where) {
  if (name == "bool") return ParameterType::Bool;
  if (name == "trigger") return ParameterType::Trigger;
  if (name == "float") return ParameterType::Float;
  fail(where, "type \"" + name + "\" is not one of bool, trigger, float");
}

ParameterDecl parseParameter(const json& entry, const std::string& where) {
  ParameterDecl decl;
  decl.name = stringMember(entry, "name", where);
  decl.type = parameterType(stringMember(entry, "type", where), where + ".type");
  // Whatever the type, the default is kept as one float: true becomes 1, false 0, and 2.5 stays
  // 2.5.
  if (const auto found = entry.find("default"); found != entry.end()) {
    if (found->is_boolean()) decl.defaultValue = found->get<bool>() ? 1.0f : 0.0f;
    else decl.defaultValue = numberOf(*found, where + ".default");
  }
  return decl;
}

// --- states and transitions --------------------------------------------------------

AnimatorState parseState(const json& entry, const std::string& where) {
  AnimatorState state;
  state.name = stringMember(entry, "name", where);
  state.clip = optionalMember<std::string>(entry, "clip", "", where);
  state.speed = optionalMember<float>(entry, "speed", 1.0f, where);
  return state;
}

Condition parseCondition(const json& entry, const std::string& where) {
  Condition condition;
  // The keys are tried in the order bool, trigger, float, and the first one present decides: an
  // entry with both "bool" and "trigger" is read as a bool test.
  if (entry.contains("bool")) {
    condition.kind = Condition::Kind::BoolEquals;
    condition.parameter = stringMember(entry, "bool", where);
    condition.equals = optionalMember<bool>(entry, "equals", true, where);
  } else if (entry.contains("trigger")) {
    condition.kind = Condition::Kind::TriggerSet;
    condition.parameter = stringMember(entry, "trigger", where);
  } else if (entry.contains("float")) {
    condition.parameter = stringMember(entry, "float", where);
    // One condition holds one threshold, and "greater" is taken first if both are given. A range
    // such as 1 to 3 takes two conditions on the same parameter.
    if (entry.contains("greater")) {
      condition.kind = Condition::Kind::FloatGreater;
      condition.threshold = numberOf(entry["greater"], where + ".greater");
    } else if (entry.contains("less")) {
      condition.kind = Condition::Kind::FloatLess;
      condition.threshold = numberOf(entry["less"], where + ".less");
    } else {
      fail(where, "a float condition needs \"greater\" or \"less\"");
    }
  } else {
    fail(where, "must test a \"bool\", a \"trigger\" or a \"float\" parameter");
  }
  return condition;
}

Transition parseTransition(const json& entry, const std::string& where) {
  Transition transition;
  transition.from = stringMember(entry, "from", where);
  // Both spellings are stored as "", the mark for any state, and crossCheck then skips the name. A
  // state called "any" therefore cannot be the source of a transition; "to" has no such special
  // names.
  if (transition.from == "any" || transition.from == "*") transition.from.clear();
  transition.to = stringMember(entry, "to", where);
  if (const auto found = entry.find("exitTime"); found != entry.end()) {
    transition.exitTime = numberOf(*found, where + ".exitTime");
  }
  if (const auto found = entry.find("conditions"); found != entry.end()) {
    if (!found->is_array()) fail(where + ".conditions", "must be an array");
    for (std::size_t i = 0; i < found->size(); ++i) {
      transition.conditions.push_back(parseCondition((*found)[i], indexed(where + ".conditions", i)));
    }
  }
  // An empty conditions array counts as none. An exitTime of 0 does count as given, because the
  // optional is tested for presence and not for its value.
  if (transition.conditions.empty() && !transition.exitTime) {
    fail(where, "needs \"conditions\" or an \"exitTime\", or it can never fire");
  }
  return transition;
}

// --- clips -----------------------------------------------------------------------------

int channelIndex(const std::string& name) {
  static const std::string kChannels[] = {"x", "y", "z", "w", "r", "g", "b", "a"};
  for (int i = 0; i < 8; ++i) {
    // The colour letters follow the vector letters in the same order, so the remainder maps both
    // to one index: r is entry 4 and gives 0, a is entry 7 and gives 3.
    if (name == kChannels[i]) return i % 4;
  }
  return -1;
}

void parseProperty(const std::string& text, AnimationTrack& track, const std::string& where) {
  if (text == "position") track.property = TrackProperty::Position;
  else if (text == "rotation") track.property = TrackProperty::Rotation;
  else if (text == "scale") track.property = TrackProperty::Scale;
  else if (text == "active") track.property = TrackProperty::Active;
  else {
    // The first dot ends the class name and the last dot after it starts the channel.
    // "Image.color.a" gives Image, color and channel 3; "Image.size" has no second dot, so its
    // channel stays -1. A dot at either end, as in ".x" or "Image.", is refused.
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
      fail(where, "\"" + text + "\" is not position, rotation, scale, active or Class.field (such as Image.color.a)");
    }
    track.property = TrackProperty::Float;
    track.component = text.substr(0, dot);
    track.field = text.substr(dot + 1);
    const std::size_t channelDot = track.field.rfind('.');
    if (channelDot != std::string::npos) {
      track.channel = channelIndex(track.field.substr(channelDot + 1));
      if (track.channel < 0) fail(where, "channel of \"" + text + "\" must be x, y, z, w or r, g, b, a");
      // The field is cut only after the channel has been read from its tail. For "Image.color.a"
      // this leaves "color", the name Animator::resolve looks for.
      track.field.resize(channelDot);
    }
  }
}

Vec3 keyValue(const json& value, TrackProperty property, const std::string& where) {
  switch (property) {
    case TrackProperty::Position:
    case TrackProperty::Rotation:
    case TrackProperty::Scale:
      if (!value.is_array() || value.size() != 3) fail(where, "must be [x, y, z], not " + value.dump());
      return {numberOf(value[0], where), numberOf(value[1], where), numberOf(value[2], where)};
    case TrackProperty::Active:
      // Active keys are reduced to exactly 0 or 1, so a number such as 5 means shown just as true
      // does. Single values fill all three components, though the animator reads x alone.
      if (value.is_boolean()) return Vec3(value.get<bool>() ? 1.0f : 0.0f);
      return Vec3(numberOf(value, where) != 0.0f ? 1.0f : 0.0f);
    case TrackProperty::Float: return Vec3(numberOf(value, where));
  }
  // Not reached for the five properties above; it gives the function a result on every path.
  return Vec3(0.0f);
}

AnimationTrack parseTrack(const json& entry, const std::string& where) {
  AnimationTrack track;
  track.path = optionalMember<std::string>(entry, "path", "", where);
  // Has to run before the keys are read, since keyValue picks the expected shape, three numbers or
  // one value, from track.property.
  parseProperty(stringMember(entry, "property", where), track, where + ".property");
  const json& keys = member(entry, "keys", where);
  if (!keys.is_array() || keys.empty()) fail(where + ".keys", "needs at least one [time, value] key");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string at = indexed(where + ".keys", i);
    const json& key = keys[i];
    if (!key.is_array() || key.size() != 2) fail(at, "must be [time, value], not " + key.dump());
    const float time = numberOf(key[0], at + " time");
    // Equal times pass, so two keys at 1 s can make a value jump; only a step back in time is
    // refused, because sampling relies on the order.
    if (!track.keys.empty() && time < track.keys.back().time) fail(at, "comes before the key ahead of it");
    track.keys.push_back({time, keyValue(key[1], track.property, at + " value")});
  }
  // Waits for the last key, since each span describes the turn from one key to the next.
  track.prepareRotations();
  return track;
}

AnimationClip parseClip(const json& entry, const std::string& where) {
  AnimationClip clip;
  clip.name = stringMember(entry, "name", where);
  clip.loop = optionalMember<bool>(entry, "loop", false, where);
  const json& tracks = member(entry, "tracks", where);
  if (!tracks.is_array()) fail(where + ".tracks", "must be an array");
  float lastKey = 0.0f;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    clip.tracks.push_back(parseTrack(tracks[i], indexed(where + ".tracks", i)));
    // Reading the last key is valid because parseTrack refuses a track without keys, and that key
    // is the track's latest because times never go back.
    lastKey = std::max(lastKey, clip.tracks.back().keys.back().time);
  }
  // Without a "length" the clip ends at its latest key: tracks ending at 0.5 s and 1.2 s give 1.2
  // s. With no tracks it is 0, where lastKey starts.
  clip.length = optionalMember<float>(entry, "length", lastKey, where);
  if (clip.length < 0.0f) fail(where + ".length", "must not be negative");
  return clip;
}

// --- cross-checks ------------------------------------------------------------------------

std::string stateList(const AnimatorController& controller) {
  std::string names;
  for (const AnimatorState& state : controller.states) names += (names.empty() ? "" : ", ") + state.name;
  return names.empty() ? "none" : names;
}

void checkState(const AnimatorController& controller, const std::string& name, const std::string& where) {
  if (!controller.findState(name)) {
    fail(where, "no state named \"" + name + "\" (states: " + stateList(controller) + ")");
  }
}

// Clips and states are referred to by name, so a repeated name would be ambiguous. The set is
// cleared between the two lists: a state and a clip may share a name.
void checkNamesUnique(const AnimatorController& controller) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < controller.states.size(); ++i) {
    if (!seen.insert(controller.states[i].name).second) fail(indexed("states", i), "a second state named \"" + controller.states[i].name + "\"");
  }
  seen.clear();
  for (std::size_t i = 0; i < controller.clips.size(); ++i) {
    if (!seen.insert(controller.clips[i].name).second) fail(indexed("clips", i), "a second clip named \"" + controller.clips[i].name + "\"");
  }
}

// Conditions declare the parameters they test; a clash with a declared
// type is an error.
void declareConditionParameters(AnimatorController& controller) {
  for (std::size_t t = 0; t < controller.transitions.size(); ++t) {
    const auto& conditions = controller.transitions[t].conditions;
    for (std::size_t c = 0; c < conditions.size(); ++c) {
      const Condition& condition = conditions[c];
      // The search runs afresh for each condition and so sees parameters added a moment ago. Two
      // conditions that test the same undeclared name as a bool and as a trigger clash at the
      // second one.
      const auto declared = std::find_if(controller.parameters.begin(), controller.parameters.end(),
                                         [&](const ParameterDecl& d) { return d.name == condition.parameter; });
      if (declared == controller.parameters.end()) {
        // A parameter declared this way starts at 0, which is false for a bool. The push may move
        // the list's storage, so `declared` must not be used after it.
        controller.parameters.push_back({condition.parameter, condition.parameterType(), 0.0f});
      } else if (declared->type != condition.parameterType()) {
        fail(indexed(indexed("transitions", t) + ".conditions", c),
             "tests \"" + condition.parameter + "\" as a " + parameterTypeName(condition.parameterType()) +
                 " but it is declared a " + parameterTypeName(declared->type));
      }
    }
  }
}

void crossCheck(AnimatorController& controller) {
  checkNamesUnique(controller);
  for (std::size_t i = 0; i < controller.states.size(); ++i) {
    const std::string& clip = controller.states[i].clip;
    // An empty clip is allowed and means a state that holds the pose as it is.
    if (!clip.empty() && !controller.findClip(clip)) fail(indexed("states", i) + ".clip", "no clip named \"" + clip + "\"");
  }
  if (!controller.defaultState.empty()) checkState(controller, controller.defaultState, "defaultState");
  for (std::size_t i = 0; i < controller.transitions.size(); ++i) {
    const Transition& transition = controller.transitions[i];
    if (!transition.from.empty()) checkState(controller, transition.from, indexed("transitions", i) + ".from");
    checkState(controller, transition.to, indexed("transitions", i) + ".to");
  }
  // Runs after the name checks and is the one step here that changes the controller; the rest only
  // read it.
  declareConditionParameters(controller);
}

template <class T, class Parse>
std::vector<T> parseList(const std::string& text, const std::string& field, Parse parse) {
  // The JSON lives only until this function returns, so what parse hands back must own its strings
  // and keys rather than refer into the entries.
  const json entries = parseArray(text, field);
  std::vector<T> parsed;
  for (std::size_t i = 0; i < entries.size(); ++i) parsed.push_back(parse(entries[i], indexed(field, i)));
  return parsed;
}

}  // namespace

AnimatorController parseAnimatorController(const AnimatorDataText& text) {
  AnimatorController controller;
  // The fields are read in a fixed order, so with mistakes in both states and clips the one in
  // states is reported. Names across lists are checked only once all of them are filled, so
  // entries may refer to others in any order.
  controller.parameters = parseList<ParameterDecl>(text.parameters, "parameters", parseParameter);
  controller.states = parseList<AnimatorState>(text.states, "states", parseState);
  controller.transitions = parseList<Transition>(text.transitions, "transitions", parseTransition);
  controller.clips = parseList<AnimationClip>(text.clips, "clips", parseClip);
  controller.defaultState = text.defaultState;
  crossCheck(controller);
  return controller;
}

}  // namespace busline
