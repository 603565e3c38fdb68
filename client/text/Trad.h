#pragma once
// The text table: every text a player sees, in English and French, by name.
// The first 53 names are the numbered rows other parts of the game refer to
// (Text::Name is row 3); the client's own texts follow them.
#include <QString>
#include <QStringList>

enum class Text : int {
  // --- the numbered rows -------------------------------------------------
  Ok = 0,  // first button of confirmations
  No = 1,  // second button of confirmations
  EnterSellPrice = 2,
  Name = 3,  // menub.playertxt
  Gold = 4,  // menub.goldtxt
  NewerRelease = 5,
  DownloadContent = 6,
  PriceAboveZero = 7,
  BuyThis = 8,
  EnterYourName = 9,
  OK = 10,  // single button of information boxes, first of input boxes
  AllFightsDone = 11,
  LevelTwoForVersus = 12,
  AskForFight = 13,
  FightWith = 14,  // followed by a blank, a pseudonym and " ?"
  ProposalRefused = 15,
  AcceptOrRefuse = 16,
  Accept = 17,
  Refuse = 18,
  EnterFriendPseudo = 19,
  Cancel = 20,
  LessonWelcome = 21,  // the tutorial's lessons run from here to LessonClosing, in order
  LessonLifePoints = 22,
  LessonActionPoints = 23,
  LessonCardCost = 24,
  LessonFireball = 25,
  LessonOpponentLoss = 26,
  LessonEyeIcon = 27,
  LessonPlayerDetails = 28,
  LessonDagger = 29,
  LessonDaggerAgain = 30,
  LessonRewards = 31,
  LessonDeckAndEquipment = 32,
  LessonLibrary = 33,
  LessonDeck = 34,
  LessonMovingCards = 35,
  LessonEquipIcon = 36,
  LessonClosing = 37,
  WaitForOpponent = 38,       // pvp.pvptxt
  ChooseAvatar = 39,          // avatar.avatartxt
  ConnectionImpossible = 40,  // reco.recotxt
  GuildNameInput = 41,
  ApprenticeCannotAdd = 42,
  MasterHasFourApprentices = 43,
  LordHasFourMasters = 44,
  NoGuild = 45,
  LeaveGuild = 46,
  ApprenticesLeaveToo = 47,
  DissolveGuild = 48,
  LeaveBeforeCreating = 49,
  GuildInvitation = 50,  // shown after the inviter's name
  NoFriendYet = 51,
  GuildBeforeInviting = 52,

  // --- the client's own texts ----------------------------------------------
  // Start-up and fight messages.
  Retry,
  WelcomeUnreadable,
  CatalogueEmpty,
  CatalogueUnreadable,
  SignInRefused,
  AccountUnreadable,
  FightRefused,
  // Fixed texts joined with figures and names, the same in both languages.
  XpSuffix,
  GoldsSuffix,
  BoundLabel,
  // Labels of the screens.
  Loading,
  Tagline,
  MenuXp,
  MenuLevel,
  AvatarButton,
  World,
  Versus,
  Deck,
  Market,
  Friends,
  Guilds,
  Forum,
  Reconnect,
  Leave,
  GiveUp,
  Reload,
  PendingActions,
  Pass,
  Next,
  YourCardsInPlay,
  YourHand,
  OpponentsCards,
  Level,
  Base,
  Now,
  Strength,
  Intelligence,
  Dexterity,
  Wisdom,
  Action,
  Constitution,
  AddFriend,
  Uses,
  Duel,
  TapToBegin,
  Victory,
  Defeat,
  Continue,
  WhoAreYou,
  ChooseRace,
  ChoosePath,
  Man,
  Woman,
  Human,
  Elf,
  Dwarf,
  Hobbit,
  Good,
  Neutral,
  Evil,
  Choose,
  Back,
  All,
  DeckHeading,
  EquipPage,
  LibraryPage,
  Equipment,
  MyCards,
  OnSale,
  MarketPage,
  MyCardsPage,
  MarketHeading,
  Offers,
  Head,
  Neck,
  Body,
  Gauntlet,
  Gauntlets,
  Arm,
  Finger,
  Feet,
  Artefact,
  Spell,
  Shield,
  Guild,
  RightArm,
  LeftArm,
  RightRing1,
  RightRing2,
  LeftRing1,
  LeftRing2,
  FriendsHeading,
  Requests,
  Ranking,
  Create,
  Invite,
  // Social: friends, fight requests, guilds, rankings.
  NoFriendRequest,  // the same in both languages
  OptionShow,       // the friend's option box: English in both languages
  OptionFight,
  OptionRemove,
  OptionExit,
  RemoveFriend,  // %1: the friend's pseudonym
  ProposalWithdrawn,

  // A new player's road: character creation, avatar gallery, world map.
  NameNotSent,

  Count
};

class Trad {
 public:
  static constexpr int rowCount = 53;  // the numbered rows

  // Both columns; t is the column of lang ("fr" -> French, anything else -> English).
  explicit Trad(const QString& lang = QStringLiteral("en"));

  // The numbered rows, 0 to 52: `en`, `fr` and the current column `t`.
  QStringList en, fr, t;

  // Running it again gives the same table.
  void setLangage(const QString& lang);
  const QString& lang() const { return lang_; }
  // Any text of the table in the current language.
  QString text(Text id) const;
  // The English entry, for texts that read the same in both languages.
  static QString english(Text id);

  // The language the client uses on a device set to deviceCode: only the exact
  // codes "en" and "fr" are recognised.
  static QString languageFor(const QString& deviceCode);

 private:
  QString lang_;
  bool french_ = false;
};
