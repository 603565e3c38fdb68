#include "Trad.h"

#include <iterator>

QStringList Trad::en;
QStringList Trad::fr;
QStringList Trad::t;

namespace {

// Rows 0..52, English.
const char* const kEnglish[] = {
    "Ok",
    "No",
    "Enter a sell price",
    "Name",
    "Gold",
    "You need to donwload the last release on the store !",
    "Download 10Mo additional content ?",
    "Your price must be greater than 0",
    "Buy this ?",
    "Enter your name",
    "OK",
    "All fights done. Wait for a game's update.",
    "You must be level 2 or more. Continue training in World !",
    "Ask for a fight ?",
    "Do you want to fight with",
    "Fight proposal have been refused",
    "Accept or refused ?",
    "Accept",
    "Refuse",
    "Enter a friend's pseudo",
    "Cancel",
    // tutorial lessons, shown in row order
    "Welcome to your first fight! These lessons will teach you the basics.",
    "These are your life points: when they reach 0, the fight is lost.",
    "Each turn gives you action points; your turn ends when they are spent or your clock runs out.",
    "Playing a card costs the action points written on it.",
    "Press the fireball, the first card of your hand, to throw it at your opponent.",
    "Well done! Your opponent has lost life points.",
    "Press the eye icon of a card to read its details.",
    "Press a player's portrait to see that player's details.",
    "Now press the dagger, your first card in play, to strike your opponent.",
    "Strike once more with the dagger to win the fight!",
    "You won! A won fight brings gold, experience and sometimes new cards.",
    "Here you build your deck and choose your starting equipment.",
    "The library holds every card you own.",
    "The deck holds the cards you take into a fight.",
    "Press a card to move it between the library and the deck.",
    "Press the equip icon of a card to put it straight into your equipment.",
    "You are ready. Good luck in the World!",
    // end of the lessons
    "Wait for an opponent",
    "Choose your avatar",
    "Connection to Internet impossible",
    "What is your guild name ?",
    "An apprentice can't add new member to the guilds.",
    "A master can't have more than 4 apprentices.",
    "A lord can't have more than 4 masters.",
    "No guild. Join or create a guild. To join you need to be invited.",
    "Do you want to leave the guild ?",
    "All your apprentices will leave too...",
    "Do you want to dissovle the guild ?",
    "Before create a new guild, you need to leave.",
    " invit you to join a guild. If you accept you will leave your actual guild...",
    "No friend yet. Click on the add icon !",
    "Create or join a guild before to invite ...",
};

// Rows 0..52, French.
const char* const kFrench[] = {
    "Oui",
    "Non",
    "Entrez un prix de vente",
    "Nom",
    "Or",
    "Vous devez télécharger la dernière version du jeu !",
    "Télécharger 10Mo de contenu additionel ?",
    "Votre prix doit être supérieur à 0",
    "Achetez ?",
    "Entrer un nom",
    "OK",
    "Combats terminés. Attendez une mise à jour.",
    "Vous devez être level 2 ou plus. Continuez votre entrainement dans World !",
    "Proposer un duel ?",
    "Voulez-vous combattre avec",
    "Le duel a été refusé",
    "Accepter ou refuser?",
    "Accepter",
    "Refuser",
    "Entrez le pseudo d'un ami",
    "Annuler",
    // tutorial lessons, shown in row order
    "Bienvenue dans votre premier combat ! Ces leçons vont vous apprendre les bases.",
    "Voici vos points de vie : quand ils tombent à 0, le combat est perdu.",
    "Chaque tour vous donne des points d'action ; votre tour finit quand ils sont dépensés ou que votre temps est "
    "écoulé.",
    "Jouer une carte coûte les points d'action inscrits dessus.",
    "Touchez la boule de feu, la première carte de votre main, pour la lancer sur votre adversaire.",
    "Bravo ! Votre adversaire a perdu des points de vie.",
    "Touchez l'icône en forme d'oeil d'une carte pour lire ses détails.",
    "Touchez le portrait d'un joueur pour voir ses détails.",
    "Touchez maintenant la dague, votre première carte en jeu, pour frapper votre adversaire.",
    "Frappez encore une fois avec la dague pour gagner le combat !",
    "Victoire ! Un combat gagné rapporte de l'or, de l'expérience et parfois de nouvelles cartes.",
    "Ici vous construisez votre deck et choisissez votre équipement de départ.",
    "La bibliothèque contient toutes les cartes que vous possédez.",
    "Le deck contient les cartes que vous emportez au combat.",
    "Touchez une carte pour la déplacer entre la bibliothèque et le deck.",
    "Touchez l'icône d'équipement d'une carte pour la placer directement dans votre équipement.",
    "Vous êtes prêt. Bonne chance dans World !",
    // end of the lessons
    "En attente d'adversaire",
    "Choisissez votre avatar",
    "Problème de connection Internet",
    "Entrez le nom de votre guilde",
    "Un apprenti ne peut pas ajouter de nouveau membre.",
    "Un maitre ne peut avoir plus de 4 apprentis.",
    "Un seigneur ne peut avoir plus de 4 maitres.",
    "Aucune guilde. Vous pouvez en créer une ou en joindre une. Pour en joindre une vous devez être invité.",
    "Voulez-vous quitter la guilde ?",
    "Tous vos apprentis sortiront aussi...",
    "Voulez-vous dissoudre la guilde ?",
    "Avant de créer une nouvelle guilde, il faut quitter la votre.",
    " vous invite a rejoindre sa guilde. Si vous acceptez, vous quittez celle ou vous ètes...",
    "Pas d'amis pour le moment. Cliquez sur l'icone ajouter !",
    "Créez ou rejoignez une guilde pour inviter ...",
};

static_assert(std::size(kEnglish) == Trad::rowCount);
static_assert(std::size(kFrench) == Trad::rowCount);

QStringList column(const char* const (&rows)[Trad::rowCount]) {
  QStringList out;
  out.reserve(Trad::rowCount);
  for (const char* row : rows) out << QString::fromUtf8(row);
  return out;
}

}  // namespace

void Trad::setLangage(const QString& lang) {
  en = column(kEnglish);
  fr = column(kFrench);
  t = lang == QLatin1String("fr") ? fr : en;
}

QString Trad::languageFor(const QString& deviceCode) {
  return deviceCode == QLatin1String("fr") ? QStringLiteral("fr") : QStringLiteral("en");
}
