// The event scripts of floor 7: one class per event, created by the floor's
// switch (events/floor07.cpp).
#pragma once

#include "dungeon/event.h"

class CEventList;

class CEvent700 : public CEvent {
 public:
  explicit CEvent700(CEventList* list);
  int Run() override;
};

class CEvent701 : public CEvent {
 public:
  explicit CEvent701(CEventList* list);
  int Run() override;
};

class CEvent702 : public CEvent {
 public:
  explicit CEvent702(CEventList* list);
  int Run() override;
};

class CEvent703 : public CEvent {
 public:
  explicit CEvent703(CEventList* list);
  int Run() override;
};

class CEvent704 : public CEvent {
 public:
  explicit CEvent704(CEventList* list);
  int Run() override;
};

class CEvent705 : public CEvent {
 public:
  explicit CEvent705(CEventList* list);
  int Run() override;
};

class CEvent706 : public CEvent {
 public:
  explicit CEvent706(CEventList* list);
  int Run() override;
};

class CEvent707 : public CEvent {
 public:
  explicit CEvent707(CEventList* list);
  int Run() override;
};

class CEvent708 : public CEvent {
 public:
  explicit CEvent708(CEventList* list);
  int Run() override;
};

class CEvent709 : public CEvent {
 public:
  explicit CEvent709(CEventList* list);
  int Run() override;
};

class CEvent710 : public CEvent {
 public:
  explicit CEvent710(CEventList* list);
  int Run() override;
};

class CEvent711 : public CEvent {
 public:
  explicit CEvent711(CEventList* list);
  int Run() override;
};

class CEvent712 : public CEvent {
 public:
  explicit CEvent712(CEventList* list);
  int Run() override;
};

class CEvent713 : public CEvent {
 public:
  explicit CEvent713(CEventList* list);
  int Run() override;
};

class CEvent714 : public CEvent {
 public:
  explicit CEvent714(CEventList* list);
  int Run() override;
};

class CEvent715 : public CEvent {
 public:
  explicit CEvent715(CEventList* list);
  int Run() override;
};

class CEvent716 : public CEvent {
 public:
  explicit CEvent716(CEventList* list);
  int Run() override;
};

class CEvent717 : public CEvent {
 public:
  explicit CEvent717(CEventList* list);
  int Run() override;
};

class CEvent718 : public CEvent {
 public:
  explicit CEvent718(CEventList* list);
  int Run() override;
};

class CEvent719 : public CEvent {
 public:
  explicit CEvent719(CEventList* list);
  int Run() override;
};

class CEvent720 : public CEvent {
 public:
  explicit CEvent720(CEventList* list);
  int Run() override;
};

class CEvent721 : public CEvent {
 public:
  explicit CEvent721(CEventList* list);
  int Run() override;
};

class CEvent722 : public CEvent {
 public:
  explicit CEvent722(CEventList* list);
  int Run() override;
};

class CEvent723 : public CEvent {
 public:
  explicit CEvent723(CEventList* list);
  int Run() override;
};

class CEvent724 : public CEvent {
 public:
  explicit CEvent724(CEventList* list);
  int Run() override;
};

class CEvent725 : public CEvent {
 public:
  explicit CEvent725(CEventList* list);
  int Run() override;
};

class CEvent726 : public CEvent {
 public:
  explicit CEvent726(CEventList* list);
  int Run() override;
};

class CEvent727 : public CEvent {
 public:
  explicit CEvent727(CEventList* list);
  int Run() override;
};

class CEvent728 : public CEvent {
 public:
  explicit CEvent728(CEventList* list);
  int Run() override;
};

class CEvent729 : public CEvent {
 public:
  explicit CEvent729(CEventList* list);
  int Run() override;
};

class CEvent730 : public CEvent {
 public:
  explicit CEvent730(CEventList* list);
  int Run() override;
};

class CEvent731 : public CEvent {
 public:
  explicit CEvent731(CEventList* list);
  int Run() override;
};

class CEvent732 : public CEvent {
 public:
  explicit CEvent732(CEventList* list);
  int Run() override;
};

class CEvent733 : public CEvent {
 public:
  explicit CEvent733(CEventList* list);
  int Run() override;
};

class CEvent734 : public CEvent {
 public:
  explicit CEvent734(CEventList* list);
  int Run() override;
};

class CEvent735 : public CEvent {
 public:
  explicit CEvent735(CEventList* list);
  int Run() override;
};

class CEvent736 : public CEvent {
 public:
  explicit CEvent736(CEventList* list);
  int Run() override;
};

class CEvent737 : public CEvent {
 public:
  explicit CEvent737(CEventList* list);
  int Run() override;
};

class CEvent738 : public CEvent {
 public:
  explicit CEvent738(CEventList* list);
  int Run() override;
};

class CEvent739 : public CEvent {
 public:
  explicit CEvent739(CEventList* list);
  int Run() override;
};

class CEvent740 : public CEvent {
 public:
  explicit CEvent740(CEventList* list);
  int Run() override;
};

class CEvent741 : public CEvent {
 public:
  explicit CEvent741(CEventList* list);
  int Run() override;
};

class CEvent742 : public CEvent {
 public:
  explicit CEvent742(CEventList* list);
  int Run() override;
};

class CEvent743 : public CEvent {
 public:
  explicit CEvent743(CEventList* list);
  int Run() override;
};

class CEvent744 : public CEvent {
 public:
  explicit CEvent744(CEventList* list);
  int Run() override;
};

class CEvent745 : public CEvent {
 public:
  explicit CEvent745(CEventList* list);
  int Run() override;
};

class CEvent746 : public CEvent {
 public:
  explicit CEvent746(CEventList* list);
  int Run() override;
};

class CEvent747 : public CEvent {
 public:
  explicit CEvent747(CEventList* list);
  int Run() override;
};

class CEvent748 : public CEvent {
 public:
  explicit CEvent748(CEventList* list);
  int Run() override;
};

class CEvent749 : public CEvent {
 public:
  explicit CEvent749(CEventList* list);
  int Run() override;
};

class CEvent750 : public CEvent {
 public:
  explicit CEvent750(CEventList* list);
  int Run() override;
};

class CEvent751 : public CEvent {
 public:
  explicit CEvent751(CEventList* list);
  int Run() override;
};

class CEvent752 : public CEvent {
 public:
  explicit CEvent752(CEventList* list);
  int Run() override;
};

class CEvent753 : public CEvent {
 public:
  explicit CEvent753(CEventList* list);
  int Run() override;
};

class CEvent754 : public CEvent {
 public:
  explicit CEvent754(CEventList* list);
  int Run() override;
};

class CEvent755 : public CEvent {
 public:
  explicit CEvent755(CEventList* list);
  int Run() override;
};

class CEvent756 : public CEvent {
 public:
  explicit CEvent756(CEventList* list);
  int Run() override;
};

class CEvent757 : public CEvent {
 public:
  explicit CEvent757(CEventList* list);
  int Run() override;
};

class CEvent758 : public CEvent {
 public:
  explicit CEvent758(CEventList* list);
  int Run() override;
};

class CEvent759 : public CEvent {
 public:
  explicit CEvent759(CEventList* list);
  int Run() override;
};

class CEvent760 : public CEvent {
 public:
  explicit CEvent760(CEventList* list);
  int Run() override;
};

class CEvent761 : public CEvent {
 public:
  explicit CEvent761(CEventList* list);
  int Run() override;
};

class CEvent762 : public CEvent {
 public:
  explicit CEvent762(CEventList* list);
  int Run() override;
};

class CEvent763 : public CEvent {
 public:
  explicit CEvent763(CEventList* list);
  int Run() override;
};

class CEvent764 : public CEvent {
 public:
  explicit CEvent764(CEventList* list);
  int Run() override;
};

class CEvent765 : public CEvent {
 public:
  explicit CEvent765(CEventList* list);
  int Run() override;
};

class CEvent766 : public CEvent {
 public:
  explicit CEvent766(CEventList* list);
  int Run() override;
};

class CEvent767 : public CEvent {
 public:
  explicit CEvent767(CEventList* list);
  int Run() override;
};

class CEvent768 : public CEvent {
 public:
  explicit CEvent768(CEventList* list);
  int Run() override;
};

class CEvent769 : public CEvent {
 public:
  explicit CEvent769(CEventList* list);
  int Run() override;
};

class CEvent770 : public CEvent {
 public:
  explicit CEvent770(CEventList* list);
  int Run() override;
};

class CEvent771 : public CEvent {
 public:
  explicit CEvent771(CEventList* list);
  int Run() override;
};

class CEvent772 : public CEvent {
 public:
  explicit CEvent772(CEventList* list);
  int Run() override;
};

class CEvent773 : public CEvent {
 public:
  explicit CEvent773(CEventList* list);
  int Run() override;
};

class CEvent774 : public CEvent {
 public:
  explicit CEvent774(CEventList* list);
  int Run() override;
};
