"""A save to a path respects the file it replaces, as a careful tool on a POSIX file system does:
the new file is the owner's alone until it takes the old one's mode, owner and group (never a
set-user-ID, set-group-ID or sticky bit); what is no regular file is written into; the file's
own rights decide, and where no new file can take its place the file itself is written; a name
as long as the file system takes is saved; every refusal names the path given."""
import os
import shutil
import signal
import subprocess
import time

import pytest

from other_user import as_other_user, seen_at

root = pytest.mark.skipif(os.geteuid() != 0, reason="needs root: a second user, owners and device nodes")
# A user other than the one running the tests.
OTHER = 65534 if os.geteuid() != 65534 else 0

PRELUDE = """
import os, stat, threading
import zelkor.zeduva as z
from probe import attempt
SF = z.export.SaveFormat
p = z.Presentation()
p.zeduva[0].shapes[0].text_frame.text = 'NEW DECK'
def saved(path, fmt=SF.PPTX):
    return attempt(lambda: p.save(path, fmt)) or 'saved'
def head(path):
    with open(path, 'rb') as f:
        return f.read(6)
def leftovers(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith('.saving'))
"""


def shared_with(path, user):
    """Lets the user read the file by a POSIX ACL entry; skips where the machine or the file system
    has no ACLs."""
    if shutil.which("setfacl") is None:
        pytest.skip("setfacl (Debian package acl) is not installed")
    run = subprocess.run(["setfacl", "-m", f"u:{user}:r", str(path)], capture_output=True, text=True)
    if run.returncode != 0:
        pytest.skip(f"the file system of {path.parent} keeps no POSIX ACL: {run.stderr.strip()}")


def acl(path):
    return subprocess.run(["getfacl", "-n", "-c", str(path)], capture_output=True, text=True, check=True).stdout


def reach(path):
    """What each of the file's ACL entries (or its mode's owner, group and others) may do with it,
    as the kernel grants it (the mask applied): {'user:65534': 'r--', ...}."""
    granted = {}
    for line in subprocess.run(["getfacl", "-n", "-c", "-e", str(path)], capture_output=True, text=True, check=True).stdout.split("\n"):
        entry, _, effective = line.partition("#effective:")
        tag, qualifier, rights = (entry.strip().split(":") + ["", "", ""])[:3]
        if tag in ("user", "group", "other"):
            granted[f"{tag}:{qualifier}"] = effective.strip() or rights
    return granted


def gives_no_more(path, than):
    """Whether the file at path lets no one do what the file than keeps them from."""
    theirs = reach(than)
    return all(all(right == "-" or right in theirs.get(who, "") for right in rights) for who, rights in reach(path).items())


@root
def test_a_save_keeps_the_mode_owner_links_and_kind_of_what_it_replaces(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        folder = {str(tmp_path)!r}
        def old(name, mode, owner=None):
            path = os.path.join(folder, name)
            with open(path, 'wb') as f:
                f.write(b'old')
            os.chmod(path, mode)
            if owner is not None:
                os.chown(path, owner, owner)
            return path
        # mode and owner, set-user-ID and the like never carried over
        for name, mode, owner in (('private.pptx', 0o600, None), ('setuid.pptx', 0o4755, None), ('sticky.pptx', 0o1644, None),
                                  ('theirs.pptx', 0o640, 65534)):
            path = old(name, mode, owner)
            st = os.stat(path)
            print(name, saved(path), head(path), oct(stat.S_IMODE(os.stat(path).st_mode)), os.stat(path).st_uid)
        # hard links: both names read the new deck
        first = old('first.pptx', 0o644)
        os.link(first, os.path.join(folder, 'second.pptx'))
        print('link', saved(first), head(os.path.join(folder, 'second.pptx')), os.stat(first).st_nlink)
        # a name as long as the file system takes
        long = os.path.join(folder, 'n' * 250 + '.pptx')
        print('long', saved(long), head(long))
        # a FIFO with a reader, a device node: written into, and still what they were
        fifo = os.path.join(folder, 'pipe')
        os.mkfifo(fifo)
        read = []
        reader = threading.Thread(target=lambda: read.append(open(fifo, 'rb').read()))
        reader.start()
        print('fifo', saved(fifo, SF.PDF), stat.S_ISFIFO(os.stat(fifo).st_mode))
        reader.join()
        print('fifo reader', read[0][:9])
        null = os.path.join(folder, 'null')
        os.mknod(null, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        print('device', saved(null, SF.PDF), stat.S_ISCHR(os.stat(null).st_mode))
        # a pipe named by a descriptor of the process
        read_end, write_end = os.pipe()
        print('descriptor', saved('/proc/self/fd/%d' % write_end, SF.PDF))
        os.close(write_end)
        print('descriptor reader', os.read(read_end, 9))
        # a refusal names the path given, not the new file
        print('missing', saved(os.path.join(folder, 'gone', 'talk.pptx')))
        print(leftovers(folder))
    """)
    folder = str(tmp_path)
    assert out.stdout.splitlines() == [
        "private.pptx saved b'ZKPRES' 0o600 0",
        "setuid.pptx saved b'ZKPRES' 0o755 0",
        "sticky.pptx saved b'ZKPRES' 0o644 0",
        "theirs.pptx saved b'ZKPRES' 0o640 65534",
        "link saved b'ZKPRES' 2",
        "long saved b'ZKPRES'",
        "fifo saved True",
        "fifo reader b'ZKPRES PD'",
        "device saved True",
        "descriptor saved",
        "descriptor reader b'ZKPRES PD'",
        f"missing RuntimeError: Proxy error(System.IO.DirectoryNotFoundException): Could not find a part of the path "
        f"'{folder}/gone/talk.pptx'.",
        "[]",
    ]


def test_a_save_replaces_the_file_the_kernel_opens_for_the_path(build, tmp_path):
    # b/ldir leads to a/real, so b/ldir/.. is a, not b; a link's text is followed from the folder
    # that holds the link, itself reached through a link.
    out = build.run(prelude=PRELUDE, code=f"""
        os.chdir({str(tmp_path)!r})
        os.makedirs('a/real')
        os.mkdir('b')
        os.symlink('../a/real', 'b/ldir')
        os.symlink('../f10.pptx', 'a/real/l10')
        os.symlink('ldir/../f9.pptx', 'b/l9')
        os.symlink('ldir/../made.pptx', 'b/dangling')
        os.symlink(os.path.abspath('b/ldir/l10'), 'b/absolute')
        for name in ('f8', 'f9', 'f10'):
            with open('a/%s.pptx' % name, 'wb') as f:
                f.write(b'old')
        for path in ('b/ldir/../f8.pptx', 'b/ldir/l10', 'b/l9', 'b/dangling'):
            print(path, saved(path), head(path))
        os.remove('a/f10.pptx')
        print('absolute', saved('b/absolute'), head('a/f10.pptx'))
        print(sorted(os.listdir('a')), sorted(os.listdir('a/real')), sorted(os.listdir('b')))
        print([head('a/%s.pptx' % name) for name in ('f8', 'f9', 'f10', 'made')])
    """)
    assert out.stdout.splitlines() == [
        "b/ldir/../f8.pptx saved b'ZKPRES'",
        "b/ldir/l10 saved b'ZKPRES'",
        "b/l9 saved b'ZKPRES'",
        "b/dangling saved b'ZKPRES'",
        "absolute saved b'ZKPRES'",
        "['f10.pptx', 'f8.pptx', 'f9.pptx', 'made.pptx', 'real'] ['l10'] ['absolute', 'dangling', 'l9', 'ldir']",
        "[b'ZKPRES', b'ZKPRES', b'ZKPRES', b'ZKPRES']",
    ]


def test_a_refusal_names_the_path_given(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        os.chdir({str(tmp_path)!r})
        os.symlink('loop', 'loop')
        os.mkdir('folder')
        with open('file', 'wb') as f:
            f.write(b'old')
        for path in ('loop', 'n' * 251 + '.pptx', 'file/deck.pptx', 'folder', 'folder/', '/dev/full'):
            print(saved(path))
        print(sorted(os.listdir('.')), head('file'))
    """)
    error = "RuntimeError: Proxy error(System.IO.{}): {}".format
    assert out.stdout.splitlines() == [
        error("IOException", "Too many levels of symbolic links : 'loop'"),
        error("PathTooLongException",
              f"The path '{'n' * 251}.pptx' is too long, or a component of the specified path is too long."),
        error("DirectoryNotFoundException", "Could not find a part of the path 'file/deck.pptx'."),
        error("IOException", "Is a directory : 'folder'"),
        error("IOException", "Is a directory : 'folder/'"),
        error("IOException", "No space left on device : '/dev/full'"),
        "['file', 'folder', 'loop'] b'old'",
    ]


@root
def test_an_append_only_file_is_refused_by_the_path_given(build, tmp_path):
    path = tmp_path / "log.pptx"
    path.write_bytes(b"old")
    if subprocess.run(["chattr", "+a", str(path)], capture_output=True).returncode != 0:
        pytest.skip(f"the file system of {tmp_path} keeps no append-only flag")
    try:
        out = build.run(prelude=PRELUDE, code=f"""
            os.chdir({str(tmp_path)!r})
            print(saved('log.pptx'), head('log.pptx'), sorted(os.listdir('.')))
        """)
    finally:
        subprocess.run(["chattr", "-a", str(path)], check=True)
    assert out.stdout.splitlines() == [
        "RuntimeError: Proxy error(System.UnauthorizedAccessException): Access to the path 'log.pptx' is denied. "
        "b'old' ['log.pptx']"]


def test_a_descriptor_open_for_writing_takes_the_deck_where_it_stands(build, tmp_path):
    # A job's log opened to append is standard output, standard error is a pipe: each takes the
    # deck where it stands, as a tool writes "-", and what the script writes next follows it in
    # the same file.
    log = tmp_path / "job.log"
    log.write_bytes(b"earlier\n")
    inode = log.stat().st_ino
    code = PRELUDE + f"""
p.save({str(tmp_path / 'copy.pptx')!r}, SF.PPTX)
p.save({str(tmp_path / 'copy.pdf')!r}, SF.PDF)
print('before', flush=True)
told = [saved('/dev/stdout'), saved('/dev/stderr', SF.PDF)]
print('after', *told, flush=True)
"""
    with open(log, "ab") as out:
        run = subprocess.run([build.interpreter, "-c", code], env=build.env(), stdout=out, stderr=subprocess.PIPE, timeout=120)
    assert run.returncode == 0, run.stderr
    assert log.stat().st_ino == inode
    assert log.read_bytes() == b"earlier\nbefore\n" + (tmp_path / "copy.pptx").read_bytes() + b"after saved saved\n"
    assert run.stderr == (tmp_path / "copy.pdf").read_bytes()


def test_a_descriptors_path_writes_its_file(build, tmp_path):
    # One open for writing is written through (at its offset; at the end of one opened to append),
    # one open for reading has its file written in place, as open(path, "w") would: a named file
    # keeps its name and the descriptor reads the deck, a removed file stays removed.
    out = build.run(prelude=PRELUDE, code=f"""
        import ctypes, resource
        os.chdir({str(tmp_path)!r})
        def old(name):
            with open(name, 'wb') as f:
                f.write(b'old')
            return name
        reading = open(old('named.pptx'), 'rb')
        appending = os.open(old('appended.pptx'), os.O_RDWR | os.O_APPEND)
        # (memfd_create through libc: os has it from Python 3.8 on)
        memory = ctypes.CDLL(None).memfd_create(b'deck', 0)
        unnamed = os.open('.', os.O_TMPFILE | os.O_RDWR)
        removed = open(old('removed.pptx'), 'rb')
        os.remove('removed.pptx')
        # (no descriptor is that high: a number just closed could be taken again by the runtime)
        closed = resource.getrlimit(resource.RLIMIT_NOFILE)[0]
        for label, path, read in (
                ('reading', '/proc/self/fd/%d' % reading.fileno(), lambda: reading.read(6)),
                ('appending', '/dev/fd/%d' % appending, lambda: head('appended.pptx') + os.pread(appending, 6, 3)),
                ('memfd', '/proc/self/fd/%d' % memory, lambda: os.pread(memory, 6, 0)),
                ('unnamed', '/dev/fd/%d' % unnamed, lambda: os.pread(unnamed, 6, 0)),
                ('removed', '/proc/self/fd/%d' % removed.fileno(), lambda: removed.read(6)),
                ('closed', '/proc/self/fd/%d' % closed, lambda: None)):
            print(label, saved(path).replace(str(closed), 'N'), read())
        print(os.stat('named.pptx').st_ino == os.fstat(reading.fileno()).st_ino, sorted(os.listdir('.')))
    """)
    assert out.stdout.splitlines() == [
        "reading saved b'ZKPRES'",
        "appending saved b'oldZKPZKPRES'",
        "memfd saved b'ZKPRES'",
        "unnamed saved b'ZKPRES'",
        "removed saved b'ZKPRES'",
        "closed RuntimeError: Proxy error(System.IO.FileNotFoundException): Could not find file '/proc/self/fd/N'. None",
        "True ['appended.pptx', 'named.pptx']",
    ]


@root
def test_the_files_own_rights_decide_and_where_no_new_file_can_take_its_place_it_is_written(build, tmp_path):
    # As another user: an own read-only file is refused; a file the user may write in a folder the
    # user may not write, or another's in a sticky folder, is written in place; a new file in a
    # folder the user may not write, and another's file the user may not write, are refused.
    # (in a folder that the other user reaches where other_user binds it, as pytest's own folders are not)
    base = tmp_path / "reach"
    base.mkdir()
    os.chmod(base, 0o755)
    own, shared, sticky = (base / name for name in ("own", "shared", "sticky"))
    for folder in (own, shared, sticky):
        folder.mkdir()
    os.chown(own, 65534, 65534)
    os.chmod(sticky, 0o1777)
    for path, mode, owner in ((own / "readonly.pptx", 0o444, 65534), (shared / "open.pptx", 0o666, 0),
                              (sticky / "open.pptx", 0o666, 0), (shared / "locked.pptx", 0o644, 0)):
        path.write_bytes(b"old")
        os.chown(path, owner, owner)
        os.chmod(path, mode)
    code = PRELUDE + f"""
for name in ('own/readonly.pptx', 'shared/open.pptx', 'sticky/open.pptx', 'shared/locked.pptx', 'shared/new.pptx'):
    path = os.path.join(os.environ['OTHER_VIEW'], name)
    print(os.path.basename(os.path.dirname(path)), saved(path), head(path) if os.path.exists(path) else None,
          leftovers(os.path.dirname(path)))
"""
    run = as_other_user(build, base, code)
    sticky_owner = os.stat(sticky / "open.pptx").st_uid
    view = seen_at(base)
    denied = "RuntimeError: Proxy error(System.UnauthorizedAccessException): Access to the path '{}' is denied."
    assert run.stdout.splitlines() == [
        f"own {denied.format(view / 'own/readonly.pptx')} b'old' []",
        "shared saved b'ZKPRES' []",
        "sticky saved b'ZKPRES' []",
        f"shared {denied.format(view / 'shared/locked.pptx')} b'old' []",
        f"shared {denied.format(view / 'shared/new.pptx')} None []",
    ], run.stderr
    assert sticky_owner == 0


def test_a_save_keeps_the_files_acl_and_extended_attributes(build, tmp_path):
    # A deck that another user may read by its ACL, with a comment among its extended attributes:
    # the new file that replaces it takes both (the ACL's mask with the mode's group bits). One in a
    # folder whose default ACL its own file does not have does not take that either.
    path, plain = tmp_path / "shared.pptx", tmp_path / "inherits" / "plain.pptx"
    plain.parent.mkdir()
    for deck in (path, plain):
        deck.write_bytes(b"old")
        os.chmod(deck, 0o600)
    shared_with(path, OTHER)
    subprocess.run(["setfacl", "-d", "-m", f"u:{OTHER}:rw", str(plain.parent)], check=True)
    try:
        os.setxattr(path, "user.comment", b"for the board")
    except OSError as error:
        pytest.skip(f"the file system of {tmp_path} keeps no user attributes: {error}")
    before, inode = acl(path), path.stat().st_ino
    out = build.run(prelude=PRELUDE, code=f"""
        for path in ({str(path)!r}, {str(plain)!r}):
            print(saved(path), head(path), leftovers(os.path.dirname(path)))
    """)
    assert out.stdout.splitlines() == ["saved b'ZKPRES' []"] * 2
    assert path.stat().st_ino != inode
    assert f"user:{OTHER}:r--" in before and acl(path) == before
    assert os.getxattr(path, "user.comment") == b"for the board"
    assert oct(path.stat().st_mode & 0o777) == "0o640"
    assert os.listxattr(plain) == [] and oct(plain.stat().st_mode & 0o777) == "0o600"


@root
def test_as_another_user_a_file_keeps_its_attributes_or_is_written_in_place(build, tmp_path):
    # The other user's own deck with an ACL and a comment is replaced and keeps both; one with an
    # attribute that only root may set is written in place, keeping it.
    base = tmp_path / "reach"
    base.mkdir()
    os.chmod(base, 0o755)
    shared, marked = base / "shared.pptx", base / "marked.pptx"
    for deck in (shared, marked):
        deck.write_bytes(b"old")
        os.chown(deck, 65534, 65534)
        os.chmod(deck, 0o640)
    os.chown(base, 65534, 65534)
    shared_with(shared, 0)
    os.setxattr(shared, "user.comment", b"for the board")
    try:
        os.setxattr(marked, "security.zelkor", b"mark")
    except OSError as error:
        pytest.skip(f"the file system of {base} keeps no security attributes: {error}")
    before, inodes = acl(shared), [deck.stat().st_ino for deck in (shared, marked)]
    run = as_other_user(build, base, PRELUDE + f"""
for path in (os.path.join(os.environ['OTHER_VIEW'], name) for name in ('shared.pptx', 'marked.pptx')):
    print(os.path.basename(path), saved(path), head(path), leftovers(os.path.dirname(path)))
""")
    assert run.stdout.splitlines() == ["shared.pptx saved b'ZKPRES' []", "marked.pptx saved b'ZKPRES' []"], run.stderr
    assert [shared.stat().st_ino != inodes[0], marked.stat().st_ino == inodes[1]] == [True, True]
    assert "user:0:r--" in before and acl(shared) == before
    assert os.getxattr(shared, "user.comment") == b"for the board"
    assert os.getxattr(marked, "security.zelkor") == b"mark"


def writing(folder):
    """Whether a new file beside the deck is being written (the new file has bytes)."""
    for entry in os.scandir(folder):
        try:
            if entry.name.endswith(".saving") and entry.stat().st_size > 0:
                return True
        except FileNotFoundError:
            pass
    return False


@pytest.mark.parametrize("shared", [False, True], ids=["private", "shared by an ACL"])
def test_what_a_save_killed_on_the_way_leaves_no_one_reads_whom_the_file_kept_out(build, tmp_path, shared):
    # A process saves a large deck over a private file again and again; it is killed as soon as a
    # new file is seen being written beside the old one, which it leaves: wherever the kill lands,
    # that file gives no one a right that the private file keeps from them (one that took the
    # file's ACL too: the ACL's mask, the mode's group bits, lets the ACL's user in only once the
    # mode is the file's), and the private file opens.
    if shutil.which("getfacl") is None:
        pytest.skip("getfacl (Debian package acl) is not installed")
    path = tmp_path / "private.pptx"
    if shared:
        shared_with(tmp_path, OTHER)
    code = PRELUDE + f"""
import subprocess
from decks import box
for i in range(2000):
    box(p, 'box %d ' % i + 'x' * 200)
p.save({str(path)!r}, SF.PPTX)
os.chmod({str(path)!r}, 0o600)
if {shared}:
    subprocess.run(['setfacl', '-m', 'u:{OTHER}:r', {str(path)!r}], check=True)
print('ready', flush=True)
while True:
    p.save({str(path)!r}, SF.PPTX)
"""
    left = []
    for _ in range(20):
        process = subprocess.Popen([build.interpreter, "-c", code], env=build.env(), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            assert process.stdout.readline().strip() == b"ready"
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and not writing(tmp_path):
                pass
        finally:
            os.kill(process.pid, signal.SIGKILL)
            process.wait(timeout=60)
            process.stdout.close()
            process.stderr.close()
        for stale in tmp_path.glob(".*.saving"):
            left.append(gives_no_more(stale, than=path))
            stale.unlink()
        assert oct(path.stat().st_mode & 0o777) == ("0o640" if shared else "0o600")
        if left:
            break
    assert left and all(left), left
    check = build.run(code=f"""
        import zelkor.zeduva as z
        print(len(z.Presentation({str(path)!r}).zeduva[0].shapes) >= 2000)
    """)
    assert check.stdout.split() == ["True"]
