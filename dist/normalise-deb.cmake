# Run by cpack after it has made the package (CPACK_POST_BUILD_SCRIPTS).
# CPack's ar writer gives the .deb's three members (debian-binary,
# control.tar.gz, data.tar.gz) the modes its temporary files got from the
# builder's umask: 0664 under umask 002, 0644 under 022, and two packages of one
# commit would differ in those bytes. Each member's header gets 0644, the mode
# dpkg-deb writes. Perl is in every Debian system (perl-base is essential).
find_program(CORVELLE_PERL perl REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  # An ar header is 60 bytes: name 16, date 12, uid 6, gid 6, mode 8, size 10,
  # "`\n"; each member's data is padded to an even length.
  execute_process(
    COMMAND ${CORVELLE_PERL} -e [=[
      my $path = shift;
      open(my $f, "+<:raw", $path) or die "$path: $!\n";
      local $/; my $data = <$f>;
      substr($data, 0, 8) eq "!<arch>\n" or die "$path is no ar archive\n";
      my $at = 8;
      while ($at + 60 <= length $data) {
        substr($data, $at + 58, 2) eq "`\n" or die "$path: a broken member header at $at\n";
        substr($data, $at + 40, 8) = sprintf("%-8s", "100644");
        my $size = substr($data, $at + 48, 10) + 0;
        $at += 60 + $size + ($size % 2);
      }
      seek($f, 0, 0); print $f $data; close($f) or die "$path: $!\n";
    ]=] ${package}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not set the member modes of ${package}")
  endif()
endforeach()
