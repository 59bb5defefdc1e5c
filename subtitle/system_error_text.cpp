/*
 * Turns an error code into a short Hungarian sentence. Standard errno values and the program's own
 * codes kNotRegularFile, kUtf32Text and kFileTooLarge share one switch, so those codes must differ
 * from every errno listed here or it would not compile. Any other code gets a generic sentence
 * that carries its number.
 */
#include "subtitle/system_error_text.h"

#include <cerrno>

#include "subtitle/text_lines.h"

namespace lumora {

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT: return "A file nem létezik.";
    case EACCES:
    case EPERM: return "Nincs jogosultság a file eléréséhez.";
    case EISDIR: return "Ez nem file, hanem mappa.";
    case kNotRegularFile: return "Ez nem közönséges file (hanem eszköz vagy csővezeték).";
    case kUtf32Text: return "A file kódolása UTF-32, ezt a program nem támogatja.";
    case kFileTooLarge:
      // Shifting the byte limit right by 20 divides it by 1,048,576, giving whole MiB rounded
      // down.
      return "A file nagyobb " + std::to_string(kLargestSubtitleFile >> 20) +
             " MiB-nál: ekkora felirat nincs, ez nem felirat.";
    case ENXIO: return "A csővezetéket senki sem olvassa, vagy az eszköz nem érhető el.";
    case ENOTDIR: return "Az elérési út egyik tagja nem mappa.";
    case ENAMETOOLONG: return "A file neve vagy elérési útja túl hosszú.";
    case ELOOP: return "Az elérési útban túl sok a hivatkozás.";
    case EIO: return "Olvasási vagy írási hiba történt a lemezen.";
    case ENOMEM:
    case EFBIG:
    case EOVERFLOW: return "A file túl nagy.";
    case ENOSPC:
    case EDQUOT: return "Nincs elég hely a lemezen.";
    case EROFS: return "A lemez csak olvasható.";
    case EMFILE:
    case ENFILE: return "Túl sok a megnyitott file.";
    case ETXTBSY:
    case EBUSY: return "A file-t egy másik program használja.";
    default: return "Ismeretlen rendszerhiba (kód: " + std::to_string(error) + ").";
  }
}

}  // namespace lumora
