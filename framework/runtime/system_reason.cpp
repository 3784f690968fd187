/*
 * Maps errno values to short Spanish phrases for the user. The error_code overload unwraps codes
 * that carry an errno and hands them to the int overload; what has no phrase is logged with the
 * library's text and answered in general terms.
 */
#include "framework/runtime/system_reason.hpp"

#include <cerrno>
#include <cstring>

#include "framework/runtime/log.hpp"

namespace qaru {

std::string systemReason(int err) {
  switch (err) {
    case ENOENT:
      return "la carpeta no existe";
    case EACCES:
    case EPERM:
      return "no hay permiso para escribir allí";
    case ENOSPC:
    case EDQUOT:
      return "el disco está lleno";
    case EROFS:
      return "el disco es de solo lectura";
    case EISDIR:
      return "es una carpeta";
    case ENOTDIR:
      return "una parte de la ruta no es una carpeta";
    case ENAMETOOLONG:
      return "el nombre es demasiado largo";
    case EIO:
      return "el disco no respondió";
    case EMFILE:
    case ENFILE:
      return "hay demasiados archivos abiertos";
    default:
      log::warning(std::string("sistema: ") + std::strerror(err));
      return "el sistema no lo permitió (error " + std::to_string(err) + ")";
  }
}

std::string systemReason(const std::error_code& ec) {
  // On POSIX these two categories hold errno numbers; a number from another category would pick a
  // wrong phrase in the switch.
  if (ec.category() == std::generic_category() || ec.category() == std::system_category())
    return systemReason(ec.value());
  log::warning("sistema: " + ec.message());
  return "el sistema no lo permitió";
}

}  // namespace qaru
