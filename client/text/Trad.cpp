/*
 * Turns a text's name into its wording in one of two languages. One constant table holds both
 * wordings side by side, and a name's enum value is its position there, so a lookup is a bounds
 * check and an index, with no search. Compile-time checks keep table and enum in step, which that
 * indexing relies on. A Trad object holds the chosen language and string lists filled from the
 * numbered rows; the constructor fills them through setLangage, while text() reads the table
 * itself and so also reaches the later texts.
 */
#include "Trad.h"

#include <array>

namespace {

// Plain pointers to string literals let the whole table be constexpr, so static_assert can examine
// it; QStrings are built only when a text is asked for or a column is filled.
struct Entry {
  // Read only by the order check below. Lookups go by position, so this is what ties a row to its
  // name.
  Text id;
  // Blanks and line breaks at the ends belong to the text: XpSuffix starts with a space so that it
  // can follow a figure directly.
  const char* en;
  // UTF-8, as is en, and it must be decoded as such: "Défaite" has 7 letters but 8 bytes, and read
  // as Latin-1 it would show 8 characters, the é broken in two.
  const char* fr;
};

// In the order of Text: the numbered rows first, then the client's own texts.
constexpr Entry kTable[] = {
    {Text::Ok, "Ok", "Oui"},
    {Text::No, "No", "Non"},
    {Text::EnterSellPrice, "Enter a sell price", "Entrez un prix de vente"},
    {Text::Name, "Name", "Nom"},
    {Text::Gold, "Gold", "Or"},
    {Text::NewerRelease, "You need to donwload the last release on the store !",
     "Vous devez télécharger la dernière version du jeu !"},
    {Text::DownloadContent, "Download 10Mo additional content ?", "Télécharger 10Mo de contenu additionel ?"},
    {Text::PriceAboveZero, "Your price must be greater than 0", "Votre prix doit être supérieur à 0"},
    {Text::BuyThis, "Buy this ?", "Achetez ?"},
    {Text::EnterYourName, "Enter your name", "Entrer un nom"},
    {Text::OK, "OK", "OK"},
    {Text::AllFightsDone, "All fights done. Wait for a game's update.", "Combats terminés. Attendez une mise à jour."},
    {Text::LevelTwoForVersus, "You must be level 2 or more. Continue training in World !",
     "Vous devez être level 2 ou plus. Continuez votre entrainement dans World !"},
    {Text::AskForFight, "Ask for a fight ?", "Proposer un duel ?"},
    {Text::FightWith, "Do you want to fight with", "Voulez-vous combattre avec"},
    {Text::ProposalRefused, "Fight proposal have been refused", "Le duel a été refusé"},
    {Text::AcceptOrRefuse, "Accept or refused ?", "Accepter ou refuser?"},
    {Text::Accept, "Accept", "Accepter"},
    {Text::Refuse, "Refuse", "Refuser"},
    {Text::EnterFriendPseudo, "Enter a friend's pseudo", "Entrez le pseudo d'un ami"},
    {Text::Cancel, "Cancel", "Annuler"},
    // The tutorial's lessons, each read beside its spotlight. Those of the deck editor stay on one
    // line: the line under it is the spotlight's.
    {Text::LessonWelcome, "Welcome to your first duel! Tap the screen to learn the basics.",
     "Bienvenue dans votre premier duel ! Touchez l'écran pour apprendre les bases."},
    {Text::LessonLifePoints, "Your life points. If they fall to 0, you lose the fight.",
     "Vos points de vie. S'ils tombent à 0, vous perdez le combat."},
    {Text::LessonActionPoints, "Your action points pay for your cards. When none are left, your turn ends.",
     "Vos points d'action paient vos cartes. Quand il n'en reste plus, votre tour finit."},
    {Text::LessonCardCost, "Each card shows what it costs in action points on its blue gem.",
     "Chaque carte indique son coût en points d'action sur sa gemme bleue."},
    {Text::LessonFireball, "This is your hand. Tap to throw its fireball at your opponent!",
     "Voici votre main. Touchez pour lancer sa boule de feu sur l'adversaire !"},
    {Text::LessonOpponentLoss, "Hit! Your opponent's life points went down.",
     "Touché ! Les points de vie de votre adversaire ont baissé."},
    {Text::LessonEyeIcon, "Tap the eye on a card to read all about it.",
     "Touchez l'œil d'une carte pour tout savoir sur elle."},
    {Text::LessonPlayerDetails, "Your opponent. Tap a player's name or portrait to see their details.",
     "Votre adversaire. Touchez le nom ou le portrait d'un joueur pour voir ses détails."},
    {Text::LessonDagger, "Your cards in play. Tap to strike with the dagger!",
     "Vos cartes en jeu. Touchez pour frapper avec la dague !"},
    {Text::LessonDaggerAgain, "One more dagger blow wins the fight. Tap to strike!",
     "Encore un coup de dague et le combat est gagné. Touchez pour frapper !"},
    {Text::LessonRewards, "Victory! A win brings gold, experience and sometimes new cards.",
     "Victoire ! Gagner rapporte de l'or, de l'expérience et parfois des cartes."},
    {Text::LessonDeckAndEquipment, "Here you set your deck and equipment.", "Ici, votre deck et votre équipement."},
    {Text::LessonLibrary, "Your library: every card you own.", "La bibliothèque : toutes vos cartes."},
    {Text::LessonDeck, "Your deck: the cards you fight with.", "Le deck : vos cartes de combat."},
    {Text::LessonMovingCards, "Tap a card to move it to the other list.", "Touchez une carte pour la déplacer."},
    {Text::LessonEquipIcon, "Tap a bright card to equip it.", "Touchez une carte vive pour l'équiper."},
    {Text::LessonClosing, "You are ready. Good luck in your duels!", "À vous de jouer. Bonne chance !"},
    {Text::WaitForOpponent, "Wait for an opponent", "En attente d'adversaire"},
    {Text::ChooseAvatar, "Choose your avatar", "Choisissez votre avatar"},
    {Text::ConnectionImpossible, "Connection to Internet impossible", "Problème de connection Internet"},
    {Text::GuildNameInput, "What is your guild name ?", "Entrez le nom de votre guilde"},
    {Text::ApprenticeCannotAdd, "An apprentice can't add new member to the guilds.",
     "Un apprenti ne peut pas ajouter de nouveau membre."},
    {Text::MasterHasFourApprentices, "A master can't have more than 4 apprentices.",
     "Un maitre ne peut avoir plus de 4 apprentis."},
    {Text::LordHasFourMasters, "A lord can't have more than 4 masters.",
     "Un seigneur ne peut avoir plus de 4 maitres."},
    {Text::NoGuild, "No guild. Join or create a guild. To join you need to be invited.",
     "Aucune guilde. Vous pouvez en créer une ou en joindre une. Pour en joindre une vous devez être invité."},
    {Text::LeaveGuild, "Do you want to leave the guild ?", "Voulez-vous quitter la guilde ?"},
    {Text::ApprenticesLeaveToo, "All your apprentices will leave too...", "Tous vos apprentis sortiront aussi..."},
    {Text::DissolveGuild, "Do you want to dissovle the guild ?", "Voulez-vous dissoudre la guilde ?"},
    {Text::LeaveBeforeCreating, "Before create a new guild, you need to leave.",
     "Avant de créer une nouvelle guilde, il faut quitter la votre."},
    {Text::GuildInvitation, " invit you to join a guild. If you accept you will leave your actual guild...",
     " vous invite a rejoindre sa guilde. Si vous acceptez, vous quittez celle ou vous ètes..."},
    {Text::NoFriendYet, "No friend yet. Click on the add icon !",
     "Pas d'amis pour le moment. Cliquez sur l'icone ajouter !"},
    {Text::GuildBeforeInviting, "Create or join a guild before to invite ...",
     "Créez ou rejoignez une guilde pour inviter ..."},
    // the client's own texts
    {Text::Retry, "Retry", "Réessayer"},
    {Text::WelcomeUnreadable, "The game server's welcome could not be read.", "La réponse du serveur est illisible."},
    {Text::CatalogueEmpty, "The card catalogue arrived empty.", "Le catalogue des cartes est vide."},
    {Text::CatalogueUnreadable, "The card catalogue could not be read.", "Le catalogue des cartes est illisible."},
    {Text::SignInRefused, "Sign-in was refused by the game server.", "La connexion a été refusée par le serveur."},
    {Text::AccountUnreadable, "Your account could not be read.", "Votre compte est illisible."},
    {Text::FightRefused, "The fight server refused this game.", "Le serveur de combat a refusé cette partie."},
    {Text::XpSuffix, " XPs", " XPs"},
    {Text::GoldsSuffix, " golds", " golds"},
    {Text::BoundLabel, " \nBound : ", " \nBound : "},
    {Text::Loading, "Preparing the arena...", "Préparation de l'arène..."},
    {Text::Tagline, "Duel. Collect. Conquer.", "Duel. Cartes. Conquête."},
    {Text::MenuXp, "XP :", "XP :"},
    {Text::MenuLevel, "Level :", "Niveau :"},
    {Text::AvatarButton, "Avatar", "Avatar"},
    {Text::World, "World", "Monde"},
    {Text::Versus, "Versus", "Duel"},
    {Text::Deck, "Deck", "Deck"},
    {Text::Market, "Market", "Marché"},
    {Text::Friends, "Friends", "Amis"},
    {Text::Guilds, "Guilds", "Guildes"},
    {Text::Forum, "Forum", "Forum"},
    {Text::Reconnect, "Reconnect", "Reconnexion"},
    {Text::Leave, "Leave", "Quitter"},
    {Text::GiveUp, "Give up", "Abandon"},
    {Text::Reload, "Reload", "Recharger"},
    {Text::PendingActions, "PENDING ACTIONS", "ACTIONS EN ATTENTE"},
    {Text::Pass, "Pass", "Passer"},
    {Text::Next, "Next", "Suivant"},
    {Text::YourCardsInPlay, "YOUR CARDS IN PLAY", "VOS CARTES EN JEU"},
    {Text::YourHand, "YOUR HAND", "VOTRE MAIN"},
    {Text::OpponentsCards, "OPPONENT'S CARDS", "CARTES ADVERSES"},
    {Text::Level, "Level", "Niveau"},
    {Text::Base, "Base", "Base"},
    {Text::Now, "Now", "Actuel"},
    {Text::Strength, "Strength", "Force"},
    {Text::Intelligence, "Intelligence", "Intelligence"},
    {Text::Dexterity, "Dexterity", "Dextérité"},
    {Text::Wisdom, "Wisdom", "Sagesse"},
    {Text::Action, "Action", "Action"},
    {Text::Constitution, "Constitution", "Constitution"},
    {Text::AddFriend, "Add friend", "Ajouter"},
    {Text::Uses, "Uses", "Usages"},
    {Text::Duel, "DUEL", "DUEL"},
    {Text::TapToBegin, "Tap to begin", "Touchez pour commencer"},
    {Text::Victory, "Victory", "Victoire"},
    {Text::Defeat, "Defeat", "Défaite"},
    {Text::Continue, "Continue", "Continuer"},
    {Text::WhoAreYou, "Who are you ?", "Qui êtes-vous ?"},
    {Text::ChooseRace, "Choose your race", "Choisissez votre race"},
    {Text::ChoosePath, "Choose your path", "Choisissez votre voie"},
    {Text::Man, "Man", "Homme"},
    {Text::Woman, "Woman", "Femme"},
    {Text::Human, "Human", "Humain"},
    {Text::Elf, "Elf", "Elfe"},
    {Text::Dwarf, "Dwarf", "Nain"},
    {Text::Hobbit, "Hobbit", "Hobbit"},
    {Text::Good, "Good", "Bien"},
    {Text::Neutral, "Neutral", "Neutre"},
    {Text::Evil, "Evil", "Mal"},
    {Text::Choose, "Choose", "Choisir"},
    {Text::Back, "Back", "Retour"},
    {Text::All, "All", "Tous"},
    {Text::DeckHeading, "DECK", "DECK"},
    {Text::EquipPage, "Equip >", "Équiper >"},
    {Text::LibraryPage, "< Library", "< Cartes"},
    {Text::Equipment, "EQUIPMENT", "ÉQUIPEMENT"},
    {Text::MyCards, "MY CARDS", "MES CARTES"},
    {Text::OnSale, "ON SALE", "EN VENTE"},
    {Text::MarketPage, "Market >", "Marché >"},
    {Text::MyCardsPage, "< My cards", "< Mes cartes"},
    {Text::MarketHeading, "MARKET", "MARCHÉ"},
    {Text::Offers, "OFFERS", "OFFRES"},
    {Text::Head, "Head", "Tête"},
    {Text::Neck, "Neck", "Cou"},
    {Text::Body, "Body", "Corps"},
    {Text::Gauntlet, "Gauntlet", "Gantelet"},
    {Text::Gauntlets, "Gauntlets", "Gantelets"},
    {Text::Arm, "Arm", "Bras"},
    {Text::Finger, "Finger", "Doigt"},
    {Text::Feet, "Feet", "Pieds"},
    {Text::Artefact, "Artefact", "Artefact"},
    {Text::Spell, "Spell", "Sort"},
    {Text::Shield, "Shield", "Bouclier"},
    {Text::Guild, "Guild", "Guilde"},
    {Text::RightArm, "Right arm", "Bras droit"},
    {Text::LeftArm, "Left arm", "Bras gauche"},
    {Text::RightRing1, "Right ring 1", "Anneau droit 1"},
    {Text::RightRing2, "Right ring 2", "Anneau droit 2"},
    {Text::LeftRing1, "Left ring 1", "Anneau gauche 1"},
    {Text::LeftRing2, "Left ring 2", "Anneau gauche 2"},
    {Text::FriendsHeading, "FRIENDS", "AMIS"},
    {Text::Requests, "Requests", "Demandes"},
    {Text::Ranking, "Ranking", "Classement"},
    {Text::Create, "Create", "Créer"},
    {Text::Invite, "Invite", "Inviter"},
    // social: friends, fight requests, guilds, rankings
    {Text::NoFriendRequest, "No pending friends request !", "No pending friends request !"},
    {Text::OptionShow, "Show", "Show"},
    {Text::OptionFight, "Fight", "Fight"},
    {Text::OptionRemove, "Remove", "Remove"},
    {Text::OptionExit, "Exit", "Exit"},
    {Text::RemoveFriend, "Remove %1 from your friends ?", "Retirer %1 de vos amis ?"},
    {Text::ProposalWithdrawn, "The fight proposal was withdrawn.", "La proposition de combat a été retirée."},
    // A new player's road: character creation, avatar gallery, world map.
    {Text::NameNotSent, "Your name could not be sent. Please try again.",
     "Votre nom n'a pas pu être envoyé. Réessayez."},
};

// Count stands last in Text and has no wording, so its value is the number of names before it. A
// new name goes before Count; one after it would be refused by the bounds checks below.
constexpr int kCount = int(Text::Count);
// The table's length is whatever its rows come to. A surplus row at the end would pass the order
// check, which stops at kCount, so the size is compared separately.
static_assert(std::size(kTable) == kCount, "one entry for every text");

// Compares each row's id with its position. If Gold (4) stood before Name (3), row 3 would hold id
// 4 and the result would be false; unchecked, asking for Name would then show the gold label.
constexpr bool inOrder() {
  for (int i = 0; i < kCount; ++i)
    if (int(kTable[i].id) != i) return false;
  return true;
}
// This is what lets text() and english() index by int(id) without looking at the row's id. To add
// a text, put the name and its entry at the same place in both lists, after row 52, since the
// numbers up to there are fixed.
static_assert(inOrder(), "entries follow the order of Text");

// One language of the numbered rows, with list index equal to row number: index 3 is Name. It
// stops at rowCount, so Retry (53) and the texts after it are reached by name through text() or
// english(), not through a list.
QStringList column(bool french) {
  QStringList out;
  // Makes room for the 53 strings in one go; the list's size stays 0 until the loop appends.
  out.reserve(Trad::rowCount);
  for (int row = 0; row < Trad::rowCount; ++row) out << QString::fromUtf8(french ? kTable[row].fr : kTable[row].en);
  return out;
}

}  // namespace

// Leaves the work to setLangage, so a new object and one switched later hold the same state for
// the same language.
Trad::Trad(const QString& lang) { setLangage(lang); }

// Rebuilds everything from the constant table, so changes made to the public lists are lost.
// Strings fetched earlier through text() keep their old language; a screen showing them has to ask
// again.
void Trad::setLangage(const QString& lang) {
  // Both columns are filled whatever the language, and before t, which is copied from one of them.
  en = column(false);
  fr = column(true);
  // An exact, case-sensitive match: "FR" and "fr_FR" both select English.
  french_ = lang == QLatin1String("fr");
  // Stores the language in use, not the argument: after setLangage("de"), lang() answers "en". The
  // argument may be a reference to lang_ itself, as lang() returns one, so it has to be read
  // before this assignment.
  lang_ = french_ ? QStringLiteral("fr") : QStringLiteral("en");
  // A copy, so it must be set again at each change of language. QStringList shares its data until
  // one side is written, which keeps the copy cheap and leaves en and fr untouched by a later
  // write to t.
  t = french_ ? fr : en;
}

// Chooses by the flag that setLangage set and ignores any edits to en, fr and t. The wording comes
// back as written: in RemoveFriend the %1 is still there for the caller to fill.
QString Trad::text(Text id) const {
  const int i = int(id);
  // Turns away Count itself and any number cast to Text that has no row, either of which would
  // read outside the table. The caller then gets a null QString, which displays as nothing.
  if (i < 0 || i >= kCount) return {};
  return QString::fromUtf8(french_ ? kTable[i].fr : kTable[i].en);
}

// Needs no Trad object and takes no notice of the player's language: for Leave it gives "Leave"
// even when text() would give "Quitter".
QString Trad::english(Text id) {
  const int i = int(id);
  // The bounds are tested before the row is read, with the same null result as text() outside
  // them.
  return i < 0 || i >= kCount ? QString() : QString::fromUtf8(kTable[i].en);
}

// The result is a code that setLangage takes as it is. "fr" stays "fr"; "en", "de", "fr_CA" and an
// empty code all give "en", because a code with a region is not an exact match.
QString Trad::languageFor(const QString& deviceCode) {
  return deviceCode == QLatin1String("fr") ? QStringLiteral("fr") : QStringLiteral("en");
}
