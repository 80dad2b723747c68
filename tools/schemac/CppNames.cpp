#include "CppNames.h"

#include <set>

namespace schemac {
namespace {

/// The keywords and alternative tokens of C++20, and `typeof`, which GNU C++ takes besides.
constexpr std::string_view kKeywords =
    " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class"
    " co_await co_return co_yield compl concept const const_cast consteval constexpr constinit continue decltype"
    " default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline"
    " int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public"
    " register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch"
    " template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile"
    " wchar_t while xor xor_eq typeof ";

/// The macros of the C headers that C++ takes in, besides most of those of the families in `isInMacroFamily`. What C
/// lets <math.h> and <ctype.h> define as macros, C++ makes functions, and its <complex.h> and <tgmath.h> define none
/// of C's macros.
constexpr std::string_view kMacros =
    // <assert.h>, <errno.h>, <setjmp.h>, <stdarg.h>, <stddef.h>, <string.h>, <time.h>, <wchar.h>, <wctype.h>
    " assert errno setjmp va_arg va_copy va_end va_start NULL offsetof CLOCKS_PER_SEC WEOF"
    // <stdio.h>, <stdlib.h>
    " BUFSIZ EOF FILENAME_MAX FOPEN_MAX L_tmpnam SEEK_CUR SEEK_END SEEK_SET TMP_MAX stderr stdin stdout"
    " EXIT_FAILURE EXIT_SUCCESS MB_CUR_MAX RAND_MAX"
    // <limits.h>, with the widths of C23, which glibc defines already
    " CHAR_BIT CHAR_MAX CHAR_MIN CHAR_WIDTH SCHAR_MAX SCHAR_MIN SCHAR_WIDTH UCHAR_MAX UCHAR_WIDTH MB_LEN_MAX SHRT_MAX"
    " SHRT_MIN SHRT_WIDTH USHRT_MAX USHRT_WIDTH LONG_MAX LONG_MIN LONG_WIDTH ULONG_MAX ULONG_WIDTH LLONG_MAX LLONG_MIN"
    " LLONG_WIDTH ULLONG_MAX ULLONG_WIDTH BOOL_MAX BOOL_WIDTH"
    // <stdint.h> beyond its families
    " PTRDIFF_MAX PTRDIFF_MIN PTRDIFF_WIDTH SIZE_MAX SIZE_WIDTH WCHAR_MAX WCHAR_MIN WCHAR_WIDTH WINT_MAX WINT_MIN"
    " WINT_WIDTH"
    // <float.h>, <math.h> beyond their families
    " DECIMAL_DIG HUGE_VAL HUGE_VALF HUGE_VALL INFINITY NAN MATH_ERREXCEPT MATH_ERRNO math_errhandling"
    // Predefined by g++ and clang for GNU C++ on Linux and 32-bit x86.
    " linux unix i386"
    // What else g++ 12 and clang 14 define on glibc 2.36 once every header of C++20 is included, POSIX's and
    // glibc's (g++ always asks glibc for its extensions). glibc before 2.28 also defined `major`, `minor` and
    // `makedev` in <sys/types.h>, which <cstdlib> includes.
    " major minor makedev alloca assert_perror be16toh be32toh be64toh htobe16 htobe32 htobe64 htole16 htole32"
    " htole64 issubnormal le16toh le32toh le64toh pthread_cleanup_pop pthread_cleanup_pop_restore_np"
    " pthread_cleanup_push pthread_cleanup_push_defer_np sa_handler sa_sigaction sched_priority si_addr si_addr_lsb"
    " si_arch si_band si_call_addr si_fd si_int si_lower si_overrun si_pid si_pkey si_ptr si_status si_stime"
    " si_syscall si_timerid si_uid si_upper si_utime si_value sigev_notify_attributes sigev_notify_function sigmask"
    " sigsetjmp strdupa strndupa timeradd timerclear timercmp timerisset timersub"
    " ADJ_ESTERROR ADJ_FREQUENCY ADJ_MAXERROR ADJ_MICRO ADJ_NANO ADJ_OFFSET ADJ_OFFSET_SINGLESHOT"
    " ADJ_OFFSET_SS_READ ADJ_SETOFFSET ADJ_STATUS ADJ_TAI ADJ_TICK ADJ_TIMECONST AIO_PRIO_DELTA_MAX BC_BASE_MAX"
    " BC_DIM_MAX BC_SCALE_MAX BC_STRING_MAX BIG_ENDIAN BUS_ADRALN BUS_ADRERR BUS_MCEERR_AO BUS_MCEERR_AR"
    " BUS_OBJERR BYTE_ORDER CHARCLASS_NAME_MAX CLD_CONTINUED CLD_DUMPED CLD_EXITED CLD_KILLED CLD_STOPPED"
    " CLD_TRAPPED CLOCK_BOOTTIME CLOCK_BOOTTIME_ALARM CLOCK_MONOTONIC CLOCK_MONOTONIC_COARSE CLOCK_MONOTONIC_RAW"
    " CLOCK_PROCESS_CPUTIME_ID CLOCK_REALTIME CLOCK_REALTIME_ALARM CLOCK_REALTIME_COARSE CLOCK_TAI"
    " CLOCK_THREAD_CPUTIME_ID CLONE_CHILD_CLEARTID CLONE_CHILD_SETTID CLONE_DETACHED CLONE_FILES CLONE_FS"
    " CLONE_IO CLONE_NEWCGROUP CLONE_NEWIPC CLONE_NEWNET CLONE_NEWNS CLONE_NEWPID CLONE_NEWTIME CLONE_NEWUSER"
    " CLONE_NEWUTS CLONE_PARENT CLONE_PARENT_SETTID CLONE_PIDFD CLONE_PTRACE CLONE_SETTLS CLONE_SIGHAND"
    " CLONE_SYSVSEM CLONE_THREAD CLONE_UNTRACED CLONE_VFORK CLONE_VM CLOSE_RANGE_CLOEXEC CLOSE_RANGE_UNSHARE"
    " COLL_WEIGHTS_MAX CPU_ALLOC CPU_ALLOC_SIZE CPU_AND CPU_AND_S CPU_CLR CPU_CLR_S CPU_COUNT CPU_COUNT_S"
    " CPU_EQUAL CPU_EQUAL_S CPU_FREE CPU_ISSET CPU_ISSET_S CPU_OR CPU_OR_S CPU_SET CPU_SETSIZE CPU_SET_S CPU_XOR"
    " CPU_XOR_S CPU_ZERO CPU_ZERO_S CSIGNAL DELAYTIMER_MAX FD_CLR FD_ISSET FD_SET FD_SETSIZE FD_ZERO FPE_CONDTRAP"
    " FPE_FLTDIV FPE_FLTINV FPE_FLTOVF FPE_FLTRES FPE_FLTSUB FPE_FLTUND FPE_FLTUNK FPE_INTDIV FPE_INTOVF F_LOCK"
    " F_OK F_TEST F_TLOCK F_ULOCK HOST_NAME_MAX HUGE_VAL_F128 HUGE_VAL_F32 HUGE_VAL_F32X HUGE_VAL_F64"
    " HUGE_VAL_F64X ILL_BADIADDR ILL_BADSTK ILL_COPROC ILL_ILLADR ILL_ILLOPC ILL_ILLOPN ILL_ILLTRP ILL_PRVOPC"
    " ILL_PRVREG IOV_MAX ITIMER_PROF ITIMER_REAL ITIMER_VIRTUAL LINE_MAX LITTLE_ENDIAN LOGIN_NAME_MAX LONG_BIT"
    " LONG_LONG_MAX LONG_LONG_MIN L_INCR L_SET L_XTND L_ctermid L_cuserid MAXFLOAT MAX_CANON MAX_INPUT"
    " MINSIGSTKSZ MOD_CLKA MOD_CLKB MOD_ESTERROR MOD_FREQUENCY MOD_MAXERROR MOD_MICRO MOD_NANO MOD_OFFSET"
    " MOD_STATUS MOD_TAI MOD_TIMECONST MQ_PRIO_MAX NAME_MAX NFDBITS NGREG NGROUPS_MAX NL_ARGMAX NL_LANGMAX"
    " NL_MSGMAX NL_NMAX NL_SETMAX NL_TEXTMAX NSIG NZERO PATH_MAX PDP_ENDIAN PIPE_BUF POLL_ERR POLL_HUP POLL_IN"
    " POLL_MSG POLL_OUT POLL_PRI PTHREAD_ADAPTIVE_MUTEX_INITIALIZER_NP PTHREAD_ATTR_NO_SIGMASK_NP"
    " PTHREAD_BARRIER_SERIAL_THREAD PTHREAD_CANCELED PTHREAD_CANCEL_ASYNCHRONOUS PTHREAD_CANCEL_DEFERRED"
    " PTHREAD_CANCEL_DISABLE PTHREAD_CANCEL_ENABLE PTHREAD_COND_INITIALIZER PTHREAD_CREATE_DETACHED"
    " PTHREAD_CREATE_JOINABLE PTHREAD_DESTRUCTOR_ITERATIONS PTHREAD_ERRORCHECK_MUTEX_INITIALIZER_NP"
    " PTHREAD_EXPLICIT_SCHED PTHREAD_INHERIT_SCHED PTHREAD_KEYS_MAX PTHREAD_MUTEX_INITIALIZER PTHREAD_ONCE_INIT"
    " PTHREAD_PROCESS_PRIVATE PTHREAD_PROCESS_SHARED PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP"
    " PTHREAD_RWLOCK_INITIALIZER PTHREAD_RWLOCK_WRITER_NONRECURSIVE_INITIALIZER_NP PTHREAD_SCOPE_PROCESS"
    " PTHREAD_SCOPE_SYSTEM PTHREAD_STACK_MIN P_tmpdir REG_CR2 REG_CSGSFS REG_EFL REG_ERR REG_OLDMASK REG_R10"
    " REG_R11 REG_R12 REG_R13 REG_R14 REG_R15 REG_R8 REG_R9 REG_RAX REG_RBP REG_RBX REG_RCX REG_RDI REG_RDX"
    " REG_RIP REG_RSI REG_RSP REG_TRAPNO RENAME_EXCHANGE RENAME_NOREPLACE RENAME_WHITEOUT RE_DUP_MAX RTSIG_MAX"
    " R_OK SA_INTERRUPT SA_NOCLDSTOP SA_NOCLDWAIT SA_NODEFER SA_NOMASK SA_ONESHOT SA_ONSTACK SA_RESETHAND"
    " SA_RESTART SA_SIGINFO SA_STACK SCHED_BATCH SCHED_DEADLINE SCHED_FIFO SCHED_IDLE SCHED_ISO SCHED_OTHER"
    " SCHED_RESET_ON_FORK SCHED_RR SEEK_DATA SEEK_HOLE SEGV_ACCADI SEGV_ACCERR SEGV_ADIDERR SEGV_ADIPERR"
    " SEGV_BNDERR SEGV_MAPERR SEGV_MTEAERR SEGV_MTESERR SEGV_PKUERR SEM_FAILED SEM_VALUE_MAX SI_ASYNCIO"
    " SI_ASYNCNL SI_DETHREAD SI_KERNEL SI_MESGQ SI_QUEUE SI_SIGIO SI_TIMER SI_TKILL SI_USER SNAN SNANF SNANF128"
    " SNANF32 SNANF32X SNANF64 SNANF64X SNANL SSIZE_MAX SS_DISABLE SS_ONSTACK STA_CLK STA_CLOCKERR STA_DEL"
    " STA_FLL STA_FREQHOLD STA_INS STA_MODE STA_NANO STA_PLL STA_PPSERROR STA_PPSFREQ STA_PPSJITTER STA_PPSSIGNAL"
    " STA_PPSTIME STA_PPSWANDER STA_RONLY STA_UNSYNC STDERR_FILENO STDIN_FILENO STDOUT_FILENO TEMP_FAILURE_RETRY"
    " TIMER_ABSTIME TIMESPEC_TO_TIMEVAL TIMEVAL_TO_TIMESPEC TRAP_BRANCH TRAP_BRKPT TRAP_HWBKPT TRAP_TRACE"
    " TRAP_UNK TTY_NAME_MAX ULONG_LONG_MAX WCONTINUED WEXITED WEXITSTATUS WIFCONTINUED WIFEXITED WIFSIGNALED"
    " WIFSTOPPED WNOHANG WNOWAIT WORD_BIT WSTOPPED WSTOPSIG WTERMSIG WUNTRACED W_OK XATTR_LIST_MAX XATTR_NAME_MAX"
    " XATTR_SIZE_MAX X_OK"
    " ";

bool isCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool isCapitalOrDigit(char letter) { return isCapital(letter) || (letter >= '0' && letter <= '9'); }
bool isSmallOrX(char letter) { return (letter >= 'a' && letter <= 'z') || letter == 'X'; }
bool isAnything(char) { return true; }

/// A family of macros: the names that start with `prefix` and then a letter that `next` takes.
struct Family {
  std::string_view prefix;
  bool (*next)(char letter);
};

/// The families that the C standard keeps for the macros of its headers, so that a library may add to them, and two
/// of POSIX's.
constexpr Family kFamilies[] = {
    {"E", isCapitalOrDigit},   // <errno.h>
    {"FE_", isCapital},        // <fenv.h>
    {"FP_", isCapital},        // <math.h>
    {"FLT_", isCapital},       // <float.h>, as of C23
    {"DBL_", isCapital},       // <float.h>
    {"LDBL_", isCapital},      // <float.h>
    {"LC_", isCapital},        // <locale.h>
    {"PRI", isSmallOrX},       // <inttypes.h>
    {"SCN", isSmallOrX},       // <inttypes.h>
    {"SIG", isCapital},        // <signal.h>
    {"SIG_", isCapital},       // <signal.h>
    {"ATOMIC_", isCapital},    // <stdatomic.h> and <atomic>
    {"TIME_", isCapital},      // <time.h>, as of C23
    {"M_", isCapitalOrDigit},  // POSIX's <math.h>: M_PI
    {"SYS_", isAnything},      // <sys/syscall.h>, which libstdc++'s <atomic> includes to wait on a futex
};

bool isInMacroFamily(std::string_view name) {
  for (const Family& family : kFamilies) {
    if (name.size() > family.prefix.size() && name.starts_with(family.prefix) &&
        family.next(name[family.prefix.size()])) {
      return true;
    }
  }
  // <stdint.h>
  return (name.starts_with("INT") || name.starts_with("UINT")) &&
         (name.ends_with("_MAX") || name.ends_with("_MIN") || name.ends_with("_C") || name.ends_with("_WIDTH"));
}

/// The words of a list, between blanks.
std::set<std::string_view> wordsOf(std::string_view list) {
  std::set<std::string_view> words;
  for (std::size_t end = 0, start; (start = list.find_first_not_of(' ', end)) != std::string_view::npos;) {
    end = list.find(' ', start);
    words.insert(list.substr(start, end - start));
  }
  return words;
}

}  // namespace

bool isReservedInCpp(std::string_view name) {
  static const std::set<std::string_view> kWords = [] {
    std::set<std::string_view> words = wordsOf(kKeywords);
    words.merge(wordsOf(kMacros));
    return words;
  }();
  return kWords.contains(name) || isInMacroFamily(name);
}

}  // namespace schemac
