// A dump as a tree of plain values (numbers, texts, objects with named entries in order, lists),
// printed either as readable indented text or as one JSON object.
#pragma once

#include <string>
#include <vector>

struct DumpNode {
  enum class Kind { Number, Text, Object, List };
  Kind kind = Kind::Object;
  long long number = 0;
  std::string text;  // UTF-8
  std::vector<DumpNode> items;    // the values of an object or a list
  std::vector<std::string> keys;  // an object's names of its items, in the same order
};

DumpNode DumpNumber(long long value);
DumpNode DumpText(std::string utf8);
DumpNode DumpObject();
DumpNode DumpList();

// Adds a named entry to an object (an item to a list) and gives it back, so that its own entries
// can follow; the reference holds until the next item is added to the same object or list.
DumpNode& Put(DumpNode& object, const std::string& key, DumpNode value);
DumpNode& Append(DumpNode& list, DumpNode value);

// Objects one entry a line ("key: value", nested objects indented), lists of objects one item a
// line ("- key: value, key: value"), lists of plain values inline ("[1, 2]"). Control characters
// in texts become '?', so that every item stays on its line.
std::string DumpAsText(const DumpNode& root);
// One line of JSON.
std::string DumpAsJson(const DumpNode& root);
