/*
 * Supplies the wording of the About window: one table of texts per interface language, picked by
 * language code, and two functions that build longer strings from fixed parts. The texts are
 * compile-time views of string literals, so they stay valid for the whole run and nothing here has
 * to be loaded or freed. AboutTextsFor picks a table, AboutExplanation joins that table's
 * paragraphs into one text for the memo, and VersionLine works without a table because its wording
 * is the same in every language. Nothing here changes after start-up, so the calls may come in any
 * order and be repeated.
 */
#include "about/AboutTexts.h"

#include "core/TextChoice.h"

namespace {

// The values follow the field order of TAboutTexts: caption parts, link text, lead-in, then four
// paragraphs. Neighbouring literals join with nothing between them and only a comma starts a new
// paragraph, so a lost comma merges two paragraphs and a lost space at the end of a piece merges
// two words. The language tables treat the same subjects in the same order: what the bar is, how
// to insert, case with orientation and size, and Alt codes. A change in the bar's mouse or
// keyboard use therefore has to be carried into each of them.
constexpr TAboutTexts kFrench{
    {u"A propos de ", u""},
    u"Téléchargez Quorbel dans d'autres langues",
    u"Pour des dictionnaires gratuits en ligne consultez :",
    {u"Quorbel est une barre d'outils permettant l'accès rapide aux caractères spéciaux absents "
     u"de votre clavier.",
     u"Instructions : soit vous cliquez sur un caractère pour l'insérer directement dans votre "
     u"traitement de texte, soit vous le glissez-déplacez (avec le bouton gauche de la souris). "
     u"Si ces méthodes ne fonctionnent pas, vous pouvez copier les caractères dans le "
     u"presse-papiers en double cliquant, pour ensuite les coller dans votre document.",
     u"Utilisez le bouton droit de la souris pour changer la casse d'un caractère. Vous pouvez "
     u"changer l'orientation de la barre d'outils en appuyant sur la barre d'espacement. "
     u"Utilisez les touches \"+\" et \"-\" de votre clavier pour augmenter ou réduire la taille de "
     u"la barre d'outils.",
     u"L'info-bulle de chaque caractère indique son code Alt : dans Word et WordPad, maintenez la "
     u"touche Alt enfoncée et tapez ce nombre sur le pavé numérique pour insérer le caractère "
     u"sans la barre d'outils."}};

constexpr TAboutTexts kItalian{
    {u"A proposito di ", u""},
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
     u"degli strumenti. ",
     u"Il suggerimento di ogni carattere indica il suo codice Alt: in Word e WordPad, tenete "
     u"premuto il tasto Alt e digitate questo numero sul tastierino numerico per inserire il "
     u"carattere senza la barra degli strumenti."}};

constexpr TAboutTexts kSpanish{
    {u"Acerca de ", u""},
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
     u"\"+\" y \"-\" del teclado para aumentar o disminuir el tamaño de la barra de herramientas. ",
     u"La información sobre herramientas de cada carácter muestra su código Alt: en Word y "
     u"WordPad, mantenga pulsada la tecla Alt y escriba ese número en el teclado numérico para "
     u"insertar el carácter sin la barra de herramientas."}};

constexpr TAboutTexts kGerman{
    {u"Über ", u""},
    u"Quorbel in anderen Sprachen herunterladen",
    u"Kostenlose Online-Wörterbücher finden Sie unter:",
    {u"Quorbel ist eine kleine Symbolleiste für den schnellen Zugriff auf Sonderzeichen, die Ihre "
     u"Tastatur nicht immer bietet.",
     u"So geht es: Klicken Sie auf ein Sonderzeichen, um es direkt in Ihre Textverarbeitung "
     u"einzufügen, oder ziehen Sie es mit der linken Maustaste dorthin. Falls das nicht "
     u"funktioniert, kopieren Sie die Zeichen per Doppelklick in die Zwischenablage und fügen "
     u"sie dann in Ihr Dokument ein.",
     u"Mit der rechten Maustaste wechseln Sie ein Zeichen zwischen Klein- und Großbuchstaben. Mit "
     u"der Leertaste ändern Sie die Ausrichtung der Symbolleiste. Mit den Tasten \"+\" und \"-\" "
     u"vergrößern oder verkleinern Sie die Symbolleiste.",
     u"Die QuickInfo jedes Zeichens nennt seinen Alt-Code: Halten Sie in Word und WordPad die "
     u"Alt-Taste gedrückt und tippen Sie diese Zahl auf dem Ziffernblock, um das Zeichen ohne die "
     u"Symbolleiste einzufügen."}};

// Letters such as ł, ś and ę are not in the Western Windows code page, so with this table the
// window may have to give up its usual font. AboutWindow.cpp makes that choice from the finished
// captions, and no table has to name a font.
constexpr TAboutTexts kPolish{
    {u"O programie ", u""},
    u"Pobierz Quorbel w innych językach",
    u"Bezpłatne słowniki online znajdziesz na stronie:",
    {u"Quorbel to mały pasek narzędzi, który daje szybki dostęp do znaków specjalnych, których "
     u"nie zawsze ma klawiatura.",
     u"Jak używać: kliknij znak specjalny, a zostanie wstawiony prosto do edytora tekstu, albo "
     u"przeciągnij go i upuść (lewym przyciskiem myszy). Jeśli te sposoby nie działają, możesz "
     u"skopiować znaki do schowka dwukrotnym kliknięciem, a potem wkleić je do dokumentu.",
     u"Prawym przyciskiem myszy zmienisz małą literę na wielką i odwrotnie. Orientację paska "
     u"narzędzi zmienisz klawiszem spacji. Klawiszami \"+\" i \"-\" powiększysz lub "
     u"pomniejszysz pasek narzędzi.",
     u"Podpowiedź każdego znaku podaje jego kod Alt: w programach Word i WordPad przytrzymaj "
     u"klawisz Alt i wpisz tę liczbę na klawiaturze numerycznej, aby wstawić znak bez paska "
     u"narzędzi."}};

// The wording is Brazilian ("mouse", "você", "Baixe"), and this one table serves the Portuguese
// entry as a whole.
constexpr TAboutTexts kPortuguese{
    {u"Sobre o ", u""},
    u"Baixe o Quorbel em outros idiomas",
    u"Para dicionários online gratuitos, visite:",
    {u"O Quorbel é uma pequena barra de ferramentas que dá acesso rápido a caracteres especiais "
     u"que nem sempre estão no seu teclado.",
     u"Para usar, clique em um caractere especial para inseri-lo direto no seu processador de "
     u"texto, ou arraste-o e solte-o (com o botão esquerdo do mouse). Se isso não funcionar, você "
     u"pode copiar os caracteres para a área de transferência clicando duas vezes neles e depois "
     u"colá-los no seu documento.",
     u"Use o botão direito do mouse para alternar um caractere entre minúscula e maiúscula. A "
     u"orientação da barra de ferramentas muda com a barra de espaço. Use as teclas \"+\" e \"-\" "
     u"do teclado para aumentar ou diminuir a barra de ferramentas.",
     u"A dica de cada caractere mostra o seu código Alt: no Word e no WordPad, mantenha a tecla "
     u"Alt pressionada e digite esse número no teclado numérico para inserir o caractere sem a "
     u"barra de ferramentas."}};

constexpr TAboutTexts kEnglish{
    {u"About ", u""},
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
     u"\"+\" and \"-\" keyboard keys to increase or reduce the size of the toolbar.",
     u"The tooltip of each character shows its Alt code: in Word and WordPad, hold down Alt and "
     u"type that number on the numeric keypad to insert the character without the toolbar."}};

// Pairs each table with its language. A new language needs its own TAboutTexts above and an entry
// here; a table without an entry would never be found by AboutTextsFor.
constexpr TByLanguage<TAboutTexts> kAboutTexts({{
    {TTextLanguage::French, kFrench},
    {TTextLanguage::Italian, kItalian},
    {TTextLanguage::Spanish, kSpanish},
    {TTextLanguage::German, kGerman},
    {TTextLanguage::Polish, kPolish},
    {TTextLanguage::Portuguese, kPortuguese},
    {TTextLanguage::English, kEnglish},
}});

// A Windows edit control starts a new line at a CR LF pair, not at a lone LF. The first pair ends
// the paragraph and the second leaves an empty line before the next.
constexpr std::u16string_view kParagraphBreak = u"\r\n\r\n";
// Kept outside the tables because it is shown untranslated in every language.
constexpr std::u16string_view kRightsNotice = u"© Zeltovar. All rights reserved.";

}  // namespace

// Looks the code up afresh on each call and remembers nothing, so a caller that asks again after
// the language code changed gets the texts for the new code.
const TAboutTexts& AboutTextsFor(std::u16string_view languageCode) {
  return kAboutTexts.For(languageCode);
}

// Copies the views into one owned string, which no longer depends on the table. Four paragraphs
// give three breaks, and spaces at the end of a paragraph are kept as they stand in the table.
std::u16string AboutExplanation(const TAboutTexts& texts) {
  std::u16string text;
  for (const std::u16string_view paragraph : texts.paragraphs) {
    // The break goes in front of a paragraph and only once there is text, so "A" and "B" become
    // "A", then "A\r\n\r\nB", with nothing to trim at the end. An array filled with only three
    // paragraphs would hold an empty fourth one, and the text would then end in a break.
    if (!text.empty()) text += kParagraphBreak;
    text += paragraph;
  }
  return text;
}

// The suffix follows the version number directly, with no space put in, so it has to bring its
// own: " X" gives "Ver 1.4f X, Win XP/Vista/7/10. " and then the rights notice, while "X" would
// give "Ver 1.4fX".
std::u16string VersionLine(std::u16string_view editionSuffix) {
  std::u16string line = u"Ver 1.4f";
  // Appended step by step because the suffix and the notice are string views, which the standard
  // library's + did not accept beside a string before C++26.
  line += editionSuffix;
  line += u", Win XP/Vista/7/10. ";
  line += kRightsNotice;
  return line;
}
