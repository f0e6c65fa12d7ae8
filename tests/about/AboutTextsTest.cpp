// The About window in the interface languages: its caption, its
// explanation (the given paragraphs, then one of ours, one empty line
// between them), its two link lines and its version line.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "about/AboutFixture.h"
#include "about/AboutTexts.h"

namespace about_test {
namespace {

// One interface language with the texts the window must show in it. They are written out here
// rather than read from AboutTextsFor, so a changed wording in the program fails the test instead
// of changing both sides at once.
struct LanguageCase {
  // Also becomes the last part of the test's name, so it must be unique among the cases and hold
  // only letters, digits or underscores.
  const char* code;
  // Handed to Start, which gives it to the simulated system as the name of the thread's locale;
  // the program has to find the language from it.
  std::u16string localeName;
  std::u16string caption;
  std::u16string otherLanguagesLink;
  std::u16string leadIn;
  std::array<std::u16string, 3> paragraphs;  // P1 to P3; P4 is ours
};

// GoogleTest finds this by argument-dependent lookup when it describes a case; without it a
// failure would list the raw bytes of the struct. The locale name goes through PrintToString
// because a narrow stream has no output for UTF-16 strings.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.code << ", locale " << ::testing::PrintToString(c.localeName);
}

// The comparison is exact, blanks included: the first English paragraph and the third Italian and
// Spanish ones end in a space that must stay.
const LanguageCase kLanguages[] = {
    {"fr",
     u"Français (France)",
     u"A propos de Quorbel - Russe",
     u"Téléchargez Quorbel dans d'autres langues",
     u"Pour des dictionnaires gratuits en ligne consultez :",
     {u"Quorbel est une barre d'outils permettant l'accès rapide aux caractères spéciaux absents "
      u"de votre clavier.",
      u"Instructions : soit vous cliquez sur un caractère pour l'insérer directement dans votre "
      u"traitement de texte, soit vous le glissez-déplacez (avec le bouton gauche de la souris). "
      u"Si ces méthodes ne fonctionnent pas, vous pouvez copier les caractères dans le "
      u"presse-papiers en double cliquant, pour ensuite les coller dans votre document.",
      u"Utilisez le bouton droit de la souris pour changer la casse d'un caractère. Vous pouvez "
      u"changer l'orientation de la barre d'outils en appuyant sur la barre d'espacement. Utilisez "
      u"les touches \"+\" et \"-\" de votre clavier pour augmenter ou réduire la taille de la "
      u"barre d'outils."}},
    {"it",
     u"Italiano (Italia)",
     u"A proposito di Quorbel - Russo",
     u"Scaricate Quorbel in altre lingue",
     u"Per dei dizionari gratuiti online consultate:",
     {u"Quorbel è una barra degli strumenti che permettere di accedere rapidamente ai caratteri "
      u"speciali non sempre presenti sulla tastiera.",
      u"Istruzioni: o cliccate su un carattere speciale per inserirlo direttamente nel word "
      u"processor oppure selezionatelo con il tasto sinistro del mouse e trascinatelo. Se questi "
      u"metodi non funzionano, potete copiare i caratteri negli Appunti facendo doppio clic e poi "
      u"incollarli nel documento.",
      u"Utilizzate il bottone destro del mouse per convertire un carattere in minusculo/maiuscolo. "
      u"L'orientazione della barra si cambia con la barra spaziatrice della tastiera. Utilizzate i "
      u"tasti \"+\" e \"-\" della tastiera per aumentare o diminuire le dimensioni della barra "
      u"degli strumenti. "}},
    {"es",
     u"Español (España)",
     u"Acerca de Quorbel - Ruso",
     u"Descargue Quorbel en otros idiomas",
     u"Para diccionarios gratuitos en línea visite:",
     {u"Quorbel es una barra de herramientas que permite un acceso rápido a los carácteres "
      u"especiales que no sean presentes en los teclados.",
      u"Instrucciones: haga clic en un carácter especial para insertarlo directamente en el "
      u"procesador de textos, o selecciónelo y arrástrelo con el botón izquierdo del ratón. Si "
      u"estos métodos no funcionan, puede copiar los carácteres al portapapeles haciendo doble "
      u"clic y luego pegarlos en el documento.",
      u"Utilice el botón derecho del ratón para convertir un carácter en mayúscula/minúscula. La "
      u"orientación de la barra puede cambiarse pulsando la tecla de espacios. Utilice las teclas "
      u"\"+\" y \"-\" del teclado para aumentar o disminuir el tamaño de la barra de "
      u"herramientas. "}},
    {"en",
     u"English (United States)",
     u"About Quorbel - Russian",
     u"Download Quorbel for other languages",
     u"For free online dictionaries visit:",
     {u"Quorbel is a small toolbar that gives rapid access to special characters not always "
      u"available on your keyboard. ",
      u"To use, either click on the special characters to insert them directly into your word "
      u"processor or drag and drop them (using the left-hand mouse button). If these methods do "
      u"not function, you can copy the characters to the clipboard by double-clicking on them, "
      u"then paste them into your document.",
      u"Use the right-hand mouse button to toggle a character between lower and upper case. The "
      u"orientation of the toolbar can be changed by pressing the keyboard space bar. Use the "
      u"\"+\" and \"-\" keyboard keys to increase or reduce the size of the toolbar."}},
};

class AboutTexts : public AboutFixture, public ::testing::WithParamInterface<LanguageCase> {};

// Each case runs in a fresh fixture, whose SetUp clears barState before Start brings the program
// up, so no language carries over from the case before.
TEST_P(AboutTexts, TheWindowSpeaksTheLanguageOfTheLocale) {
  const LanguageCase& c = GetParam();
  TfAbout& about = Start(c.localeName);
  EXPECT_EQ(about.Caption(), c.caption);
  EXPECT_EQ(about.lblTitle->Caption(), barState.title);
  EXPECT_EQ(about.lblAbout1->Caption(), c.otherLanguagesLink);
  EXPECT_EQ(about.lblAbout2->Caption(), c.leadIn);
  // The fixed beginning is 29 characters long, its final space included; the notice after it is
  // only required to exist.
  EXPECT_EQ(about.lblCopyright->Caption().substr(0, 29), u"Ver 1.4f, Win XP/Vista/7/10. ");
  EXPECT_GT(about.lblCopyright->Caption().size(), 29u) << "the rights notice ends the line";

  // The first \r\n ends a paragraph and the second makes the empty line. The last pair is part of
  // the expected text too, so whatever follows it is the fourth paragraph alone.
  const std::u16string given =
      c.paragraphs[0] + u"\r\n\r\n" + c.paragraphs[1] + u"\r\n\r\n" + c.paragraphs[2] + u"\r\n\r\n";
  const std::u16string& text = about.memAbout->Text();
  // This has to be an ASSERT: the substr below throws when the text is shorter than its starting
  // position.
  ASSERT_EQ(text.substr(0, given.size()), given);
  const std::u16string ours = text.substr(given.size());
  EXPECT_FALSE(ours.empty()) << "the fourth paragraph";
  // Without a line break in the remainder, no fifth paragraph and no empty last line can follow.
  EXPECT_EQ(ours.find_first_of(u"\r\n"), std::u16string::npos);
  EXPECT_NE(ours.back(), u' ');
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutTexts, ::testing::ValuesIn(kLanguages),
                         [](const auto& p) { return std::string(p.param.code); });

TEST_F(AboutFixture, ALocaleWithoutANameOrOfAnotherLanguageGetsTheEnglishTexts) {
  for (const std::u16string name : {u"", u"Russian (Russia)"}) {
    // SetUp runs once per test, not once per pass, so the state left by the previous start is
    // cleared by hand.
    barState = BarState{};
    TfAbout& about = Start(name);
    EXPECT_EQ(about.Caption(), u"About Quorbel - Russian");
    EXPECT_EQ(about.lblAbout1->Caption(), u"Download Quorbel for other languages");
    EXPECT_EQ(AboutExplanation(AboutTextsFor(barState.languageCode)), about.memAbout->Text());
    // Comparing addresses shows that the fallback is the English entry itself, not another one
    // with equal texts.
    EXPECT_EQ(&AboutTextsFor(barState.languageCode), &AboutTextsFor(u"en"));
  }
}

TEST_F(AboutFixture, TheCaptionPutsItsWordsAroundTheTitleAsTheLanguageDoes) {
  // The names vary in form: Polish is named in English, Portuguese in its own language, and German
  // comes with Switzerland as its country.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"Deutsch (Schweiz)", u"Über Quorbel - Russisch"},
      {u"Polish (Poland)", u"O programie Quorbel - Rosyjski"},
      {u"Português (Brasil)", u"Sobre o Quorbel - Russo"},
  };
  for (const auto& [name, caption] : cases) {
    barState = BarState{};
    TfAbout& about = Start(name);
    EXPECT_EQ(about.Caption(), caption);
    EXPECT_EQ(about.lblTitle->Caption(), barState.title);
    // Checks only that the window uses the explanation for the language found; that its wording is
    // not English is tested below.
    EXPECT_EQ(about.memAbout->Text(), AboutExplanation(AboutTextsFor(barState.languageCode)));
  }
}

// A missing or copied text would show English, or nothing, in its place.
TEST(AboutTextsFor, EveryLanguageHasEachTextInItsOwnWords) {
  // Lists a language's texts in a fixed order, so that equal positions can be compared: 0 is the
  // caption, 1 the link, 2 the lead-in, and the paragraphs start at 3.
  const auto texts = [](std::u16string_view code) {
    const TAboutTexts& about = AboutTextsFor(code);
    std::vector<std::u16string> all{about.caption.With(u"T"),
                                    std::u16string(about.otherLanguagesLink),
                                    std::u16string(about.leadIn)};
    for (const std::u16string_view paragraph : about.paragraphs) all.emplace_back(paragraph);
    return all;
  };
  const std::vector<std::u16string> english = texts(u"en");
  // English is left out, since it would be compared with itself.
  for (const std::u16string_view code : {u"fr", u"it", u"es", u"de", u"pl", u"pt"}) {
    const std::vector<std::u16string> own = texts(code);
    for (std::size_t i = 0; i < own.size(); ++i) {
      SCOPED_TRACE(std::string(code.begin(), code.end()) + ", text " + std::to_string(i));
      // More than one character, not just more than none: a caption without words of its own would
      // still hold the one-letter title "T".
      EXPECT_GT(own[i].size(), 1u);
      EXPECT_NE(own[i], english[i]);
      // The breaks between paragraphs come from AboutExplanation, so a text must not bring its
      // own.
      EXPECT_EQ(own[i].find_first_of(u"\r\n"), std::u16string::npos);
    }
  }
}

// The suffix carries its own leading space. " Pro" adds 4 characters, which moves the start of the
// notice from 29 to 33; from there on both lines must be equal.
TEST(VersionLine, TheEditionSuffixStandsBeforeTheComma) {
  EXPECT_EQ(VersionLine(u"").substr(0, 29), u"Ver 1.4f, Win XP/Vista/7/10. ");
  EXPECT_EQ(VersionLine(u" Pro").substr(0, 33), u"Ver 1.4f Pro, Win XP/Vista/7/10. ");
  EXPECT_EQ(VersionLine(u" Pro").substr(33), VersionLine(u"").substr(29));
}

TEST(LinkAddresses, KeepTheirSchemesAndPaths) {
  const std::u16string other = OtherLanguagesAddress();
  const std::u16string home = HomePageAddress();
  ASSERT_EQ(other.substr(0, 7), u"http://");
  const std::u16string path = u"/quorbel_special_keyboard_characters.asp";
  // The path has 40 characters, so the address needs more than 47 to leave room for a host.
  // Stopping here also keeps the unsigned subtraction below from wrapping around.
  ASSERT_GT(other.size(), 7 + path.size());
  EXPECT_EQ(other.substr(other.size() - path.size()), path);
  // The search starts at 7, past the two slashes of the scheme; the first slash found must be the
  // one that opens the path.
  EXPECT_EQ(other.find(u'/', 7), other.size() - path.size()) << "a host name, then the path";
  ASSERT_EQ(home.substr(0, 8), u"https://");
  // Here the scheme takes 8 characters, and the next slash must be the last character, so nothing
  // follows the root.
  EXPECT_EQ(home.find(u'/', 8), home.size() - 1) << "a host name, then the root";
}

}  // namespace
}  // namespace about_test
