#pragma once

#include "engine/core/Type.h"
#include "narrative/script/StoryCommand.h"

namespace mt {

// Scores one answer with a dad.
struct DadPointsCommand : StoryCommand {
  // The dad's name, the kind of answer and the points.
  using DadStat = Event<const std::string&, const std::string&, int>;

  static void describe(auto& type) {
    type.field("name", &DadPointsCommand::name, required).field("points", &DadPointsCommand::points);
  }
  static std::array<DadStat*, 5> events();  // of all five kinds of answer
  void OnEnter(StoryCursor& cursor) const override;

  std::string name;
  std::string pointType;
  int points;

 protected:
  DadPointsCommand(const char* pointType, int points, const DadStat& event)
      : pointType(pointType), points(points), event_(event) {}

 private:
  const DadStat& event_;
};

struct AddDad : DadPointsCommand {
  static inline DadStat DadPointsEvent;
  AddDad() : DadPointsCommand("Dad", 5, DadPointsEvent) {}
};

struct AddZidod : DadPointsCommand {
  static inline DadStat DadPointsEvent;
  AddZidod() : DadPointsCommand("Zidod", 10, DadPointsEvent) {}
};

struct AddBad : DadPointsCommand {
  static inline DadStat DadPointsEvent;
  AddBad() : DadPointsCommand("Bad", 5, DadPointsEvent) {}
};

struct AddBaddy : DadPointsCommand {
  static inline DadStat DadPointsEvent;
  AddBaddy() : DadPointsCommand("Baddy", 10, DadPointsEvent) {}
};

struct AddNad : DadPointsCommand {
  static inline DadStat DadPointsEvent;
  AddNad() : DadPointsCommand("Nad", 0, DadPointsEvent) {}
};

// Declares the lowest and highest total that a date allows, which its grade is measured against.
struct AddDadMinMax : StoryCommand {
  static void describe(Type<AddDadMinMax>& type);
  void OnEnter(StoryCursor& cursor) const override;

  std::string name;
  int minPoints = 0;  // how far below zero
  int maxPoints = 0;
};

// Sets the four variables of Revovi's standing, which are the same whatever the player has done.
struct CheckStanding : StoryCommand {
  void OnEnter(StoryCursor& cursor) const override;
};

struct EmitDadStat : StoryCommand {
  static inline Event<const std::string&> DadStatEvent;

  static void describe(Type<EmitDadStat>& type);
  void OnEnter(StoryCursor& cursor) const override;

  std::string stat;
};

}  // namespace mt
