/*
 * Supplies the wording of the About window: one constant set of texts for each interface language,
 * a choice among the sets by language code, and two functions that join pieces into finished
 * strings. The window takes a set from AboutTextsFor, passes it to AboutExplanation for its text
 * box and uses the other members as captions. The version line is built apart from the sets, so it
 * reads the same whatever the language. No state is kept, and the functions can be called in any
 * order.
 */
#include "about/AboutTexts.h"

#include "core/QuorbelConfig.h"

namespace {

// Members are filled by position, in the order TAboutTexts declares them. Adjacent literals are
// joined by the compiler and only a comma starts the next paragraph, so each piece has to carry
// its own space before the next. A dropped comma would still compile: two paragraphs would merge,
// the fourth would be empty, and AboutExplanation would end its text with a paragraph break.
constexpr TAboutTexts kFrench{
    u"A propos de ",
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

// The accented letters stand in the source as themselves, here as in the French and Spanish sets,
// so the compiler has to read the file in the encoding it is saved in.
constexpr TAboutTexts kItalian{
    u"A proposito di ",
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
    u"Acerca de ",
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

// The caption word ends in a space, as in the other sets, because the window appends the title to
// it directly.
constexpr TAboutTexts kEnglish{
    u"About ",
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

// A Windows edit control breaks lines at \r\n, not at a lone \n; two in a row leave an empty line.
constexpr std::u16string_view kParagraphBreak = u"\r\n\r\n";
constexpr std::u16string_view kRightsNotice = u"© Zeltovar. All rights reserved.";

}  // namespace

const TAboutTexts& AboutTextsFor(std::u16string_view languageCode) {
  // The four sets have one type, so swapped arguments would compile and show the wrong language.
  return SelectByLanguage(languageCode, kFrench, kItalian, kSpanish, kEnglish);
}

std::u16string AboutExplanation(const TAboutTexts& texts) {
  std::u16string text;
  for (const std::u16string_view paragraph : texts.paragraphs) {
    // The break goes before a paragraph and only once there is text, so four paragraphs get three
    // breaks.
    if (!text.empty()) text += kParagraphBreak;
    text += paragraph;
  }
  return text;
}

// The suffix follows the number directly and has to bring its own space: " X" gives "Ver 1.4f X,
// Win XP/Vista/7/10. " before the rights notice, an empty one "Ver 1.4f, Win XP/Vista/7/10. ".
std::u16string VersionLine(std::u16string_view editionSuffix) {
  std::u16string line = u"Ver 1.4f";
  line += editionSuffix;
  line += u", Win XP/Vista/7/10. ";
  line += kRightsNotice;
  return line;
}
