#pragma once
// UserData as the object graph of the save file: a class "UserData" declared by the
// game's library, its list of skins as the core library's generic list of strings,
// as a .NET runtime's binary formatter writes and reads them.
#include <string_view>

#include "engine/serialization/Graph.h"
#include "game/save/UserData.h"

class UserDataCodec {
 public:
  static constexpr std::string_view kLibrary = "TownCat, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::string_view kListOfStrings =
      "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";

  static engine::nrbf::Graph ToGraph(const UserData& record);
  // Accepts a UserData from any library, its members in any order. Throws
  // engine::nrbf::FormatError when the graph holds no such record.
  static UserData FromGraph(const engine::nrbf::Graph& graph);
};
