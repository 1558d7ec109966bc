"""Every route that writes or reads a path goes where the kernel's own open() goes and refuses where
it refuses: the kernel follows the path's links, with its guards on following them (a mount that
follows none, a link or another's file in a sticky folder, 40 links, PATH_MAX). A save puts its new
file in place of the file the kernel opened or of nothing, writes in place where no new file can
take its place, and every refusal names the path given. Each case is set up twice: once for open()
and once for the route, which must end alike."""
import contextlib
import os
import shutil
import subprocess
import sys
import textwrap

import pytest

from kernel_guards import SWAP, guarded, swapping
from other_user import as_other_user

root = pytest.mark.skipif(os.geteuid() != 0, reason="needs root: mounts of a namespace of the test's own, owners")

PRELUDE = """
import os, re, resource, signal, stat
import zelkor.zeduva as z
from probe import attempt
SF = z.export.SaveFormat
w = z.export.web
p = z.Presentation()
p.zeduva[0].shapes[0].text_frame.text = 'NEW DECK'
thumbnail = p.zeduva[0].get_thumbnail()
wrapper = z.ImageWrapperFactory().create_image_wrapper(thumbnail)
ROUTES = {
    'open': lambda path: opened(path),
    'deck': lambda path: p.save(path, SF.PPTX),
    'pdf': lambda path: p.save(path, SF.PDF),
    'thumbnail': lambda path: thumbnail.save(path),
    'image wrapper': lambda path: wrapper.save(path),
    'web page': lambda path: w.WebDocumentOptions().output_saver.save(path, w.WebDocument(w.WebDocumentOptions()).output.add('x', 'ZKPRES page')),
}
def opened(path):
    with open(path, 'wb') as f:
        f.write(b'ZKPRES by open')
def outcome(route, path):
    try:
        ROUTES[route](path)
        return 'written'
    except OSError as e:
        return os.strerror(e.errno)
    except RuntimeError as e:
        return re.sub(r'Proxy error\\(System\\.(IO\\.)?(\\w*?)Exception\\)', r'\\2', str(e))
def heads(folder):
    # What each name of the folder holds: its first bytes, where a link leads, or what it is.
    seen = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.islink(path):
            seen[name] = '-> ' + os.readlink(path)
        elif os.path.isfile(path) and not stat.S_ISFIFO(os.stat(path).st_mode):
            with open(path, 'rb') as f:
                seen[name] = f.read(6)
        else:
            seen[name] = stat.filemode(os.stat(path).st_mode)[0]
    return seen
def table(scene, path, routes, folder='.'):
    # Each route from a fresh scene: its outcome and what the folder holds after it.
    for route in routes:
        scene()
        print(route, '|', outcome(route, path), '|', heads(folder))
"""


def in_namespace(build, mounts, code, cwd):
    """Runs the code (after PRELUDE) in a mount namespace of its own, after the shell lines that
    make its mounts; the mounts go with the namespace."""
    if shutil.which("unshare") is None:
        pytest.skip("unshare (Debian package util-linux) is not installed")
    script = "set -e\n" + mounts + '\nexec "$0" -c "$1"\n'
    run = subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c", script, build.interpreter,
                          textwrap.dedent(PRELUDE) + textwrap.dedent(code)],
                         env=build.env(), capture_output=True, text=True, timeout=180, cwd=str(cwd))
    if run.returncode != 0 and "unshare failed" in run.stderr:
        pytest.skip(f"no mount namespace here: {run.stderr.strip()}")
    assert run.returncode == 0, run.stderr
    return run.stdout.splitlines()


def rows(lines):
    return [tuple(part.strip() for part in line.split("|")) for line in lines]


@contextlib.contextmanager
def sticky_folder(tmp_path):
    """A folder of the test's that the other user reaches (where other_user binds it), holding 'sticky',
    a root-owned sticky folder that anyone may write."""
    base = tmp_path / "reach"
    base.mkdir()
    os.chmod(base, 0o755)
    (base / "sticky").mkdir()
    os.chmod(base / "sticky", 0o1777)
    yield base


@root
def test_a_mount_that_follows_no_link_refuses_a_save_through_one(build, tmp_path):
    # On a nosymfollow mount the kernel follows no link: open() is refused, and so is every route,
    # the file the link names left as it was.
    (tmp_path / "m").mkdir()
    out = in_namespace(build, "mount --bind m m\nmount -o remount,bind,nosymfollow m m", """
        def scene():
            with open('victim.pptx', 'wb') as f:
                f.write(b'victim')
            if not os.path.lexists('m/link'):
                os.symlink('../victim.pptx', 'm/link')
        table(scene, 'm/link', ('open', 'deck', 'thumbnail', 'web page'))
    """, tmp_path)
    refused = "IO: Too many levels of symbolic links : 'm/link'"
    after = "{'m': 'd', 'victim.pptx': b'victim'}"
    assert rows(out) == [("open", "Too many levels of symbolic links", after)] + [
        (route, refused, after) for route in ("deck", "thumbnail", "web page")]


GUARDS = [
    # (setting, what the sticky folder holds of a third user's, the name saved to)
    ("protected_symlinks", "link", "sticky/link"),
    ("protected_regular", "file", "sticky/theirs.pptx"),
    ("protected_fifos", "fifo", "sticky/theirs.fifo"),
]


@root
@pytest.mark.parametrize("user", [0, 65534], ids=["root", "second user"])
@pytest.mark.parametrize("setting, kind, path", GUARDS, ids=[guard[0] for guard in GUARDS])
def test_the_kernels_guards_in_a_sticky_folder_refuse_a_save_as_they_refuse_open(build, tmp_path, setting, kind, path, user):
    # In a sticky folder that anyone may write, a third user's link is not followed, and a third
    # user's file or FIFO (which anyone may write) is not opened by an open that may create it, by
    # root or by another user, wherever the setting asks it; the file the link leads to, which the
    # one saving may write, is left as it was.
    with sticky_folder(tmp_path) as base:
        victim, planted = base / "victim.pptx", base / path
        victim.write_bytes(b"victim")
        os.chown(victim, user, user)
        if kind == "link":
            planted.symlink_to("../victim.pptx")
        elif kind == "file":
            planted.write_bytes(b"theirs")
            os.chmod(planted, 0o666)
        else:
            os.mkfifo(planted, 0o666)
            os.chmod(planted, 0o666)
        os.lchown(planted, 65533, 65533)
        code = textwrap.dedent(PRELUDE) + f"""
for route in ('open', 'deck', 'thumbnail'):
    print(route, '|', outcome(route, {path!r}))
print(heads('sticky'), heads('.')['victim.pptx'])
"""
        with guarded(setting):
            if user == 0:
                run = subprocess.run([build.interpreter, "-c", code], env=build.env(), capture_output=True, text=True, timeout=120,
                                     cwd=str(base))
            else:
                run = as_other_user(build, base, code)
        assert run.returncode == 0, run.stderr
    held = {"link": "'-> ../victim.pptx'", "file": "b'theirs'", "fifo": "'p'"}[kind]
    refused = f"UnauthorizedAccess: Access to the path '{path}' is denied."
    assert rows(run.stdout.splitlines()) == [("open", "Permission denied")] + [(route, refused) for route in ("deck", "thumbnail")] + [
        ("{'%s': %s} b'victim'" % (os.path.basename(path), held),)]


@root
def test_where_no_new_file_can_take_the_files_place_it_is_written_in_place(build, tmp_path):
    # A folder made append-only keeps its names, a file mounted over another cannot be renamed
    # over: each is written in place, as open() writes it, and nothing is left beside it. A new file
    # in the append-only folder is made at its name and written, as open() makes it.
    (tmp_path / "kept").mkdir()
    for name in ("kept/deck.pptx", "mounted.pptx", "under.pptx"):
        (tmp_path / name).write_bytes(b"old")
    if subprocess.run(["chattr", "+a", str(tmp_path / "kept")], capture_output=True).returncode != 0:
        pytest.skip(f"the file system of {tmp_path} keeps no append-only flag")
    try:
        out = in_namespace(build, "mount --bind under.pptx mounted.pptx", """
            inodes = [os.stat(name).st_ino for name in ('kept/deck.pptx', 'mounted.pptx')]
            for path, folder in (('kept/deck.pptx', 'kept'), ('mounted.pptx', '.')):
                for route in ('open', 'deck', 'thumbnail'):
                    print(path, route, '|', outcome(route, path), '|', heads(folder))
            print([os.stat(name).st_ino for name in ('kept/deck.pptx', 'mounted.pptx')] == inodes)
            for route in ('open', 'deck', 'thumbnail'):
                print('kept/new', route, '|', outcome(route, 'kept/new-' + route))
            print(heads('kept'))
        """, tmp_path)
    finally:
        subprocess.run(["chattr", "-a", str(tmp_path / "kept")], check=True)
    png = "b'\\x89PNG\\r\\n'"
    assert rows(out) == [
        ("kept/deck.pptx open", "written", "{'deck.pptx': b'ZKPRES'}"),
        ("kept/deck.pptx deck", "written", "{'deck.pptx': b'ZKPRES'}"),
        ("kept/deck.pptx thumbnail", "written", "{'deck.pptx': %s}" % png),
        ("mounted.pptx open", "written", "{'kept': 'd', 'mounted.pptx': b'ZKPRES', 'under.pptx': b'ZKPRES'}"),
        ("mounted.pptx deck", "written", "{'kept': 'd', 'mounted.pptx': b'ZKPRES', 'under.pptx': b'ZKPRES'}"),
        ("mounted.pptx thumbnail", "written", "{'kept': 'd', 'mounted.pptx': %s, 'under.pptx': %s}" % (png, png)),
        ("True",),
        ("kept/new open", "written"), ("kept/new deck", "written"), ("kept/new thumbnail", "written"),
        ("{'deck.pptx': %s, 'new-deck': b'ZKPRES', 'new-open': b'ZKPRES', 'new-thumbnail': %s}" % (png, png),),
    ]


@root
def test_a_failed_save_of_a_new_file_in_an_append_only_folder_leaves_nothing_at_its_name(build, tmp_path):
    # A full disk (a small tmpfs of the namespace's own) or a file-size limit midway: open() leaves
    # what it wrote at the name, which the folder then keeps; a save leaves nothing there, and one
    # that fits is whole at its name.
    out = in_namespace(build, "mkdir small\nmount -t tmpfs -o size=8k zk small\nmkdir small/kept\nchattr +a small/kept", """
        data = open('/proc/self/exe', 'rb').read(4 << 20)
        ROUTES['open'] = lambda path: open(path, 'wb').write(data)
        ROUTES['big deck'] = lambda path: p.save(path, SF.PPTX)
        limit = resource.getrlimit(resource.RLIMIT_FSIZE)
        for route in ('open', 'big deck', 'thumbnail'):
            resource.setrlimit(resource.RLIMIT_FSIZE, (1024, limit[1]))
            told = outcome(route, 'small/kept/limit-' + route)
            resource.setrlimit(resource.RLIMIT_FSIZE, limit)
            print('limit', route, '|', told)
        print('fits', '|', outcome('web page', 'small/kept/page'), '|', heads('small/kept').pop('page'))
        for route in ('open', 'big deck'):
            print('full', route, '|', outcome(route, 'small/kept/full-' + route))
        print({name: head for name, head in heads('small/kept').items() if name != 'page'})
    """, tmp_path)
    assert rows(out) == [
        ("limit open", "File too large"),
        ("limit big deck", "IO: File too large : 'small/kept/limit-big deck'"),
        ("limit thumbnail", "IO: File too large : 'small/kept/limit-thumbnail'"),
        ("fits", "written", "b'ZKPRES'"),
        ("full open", "No space left on device"),
        ("full big deck", "IO: No space left on device : 'small/kept/full-big deck'"),
        ("{'full-open': b'', 'limit-open': b'\\x7fELF\\x02\\x01'}",),
    ]


@pytest.mark.parametrize("part", range(4))
def test_a_save_never_replaces_a_link_swapped_in_while_it_saves(build, tmp_path, part):
    # Another process swaps the file and a link to a victim again and again while the deck is saved
    # to the file's name: each save replaces the file it opened, or writes it, and never the link.
    # (2,000 saves in four parts, which parallel workers share.)
    (tmp_path / "name").write_bytes(b"old")
    (tmp_path / "victim").write_bytes(b"victim")
    (tmp_path / "alt").symlink_to("victim")
    with swapping(sys.executable, tmp_path, "."):
        out = build.run(prelude=PRELUDE, code=f"""
            os.chdir({str(tmp_path)!r})
            print(sorted(set(str(attempt(lambda: p.save('name', SF.PPTX))) for _ in range(500))))
        """, timeout=240).stdout.splitlines()
    assert out == ["['None']"]
    links = [name for name in ("name", "alt") if (tmp_path / name).is_symlink()]
    assert len(links) == 1 and os.readlink(tmp_path / links[0]) == "victim"
    assert not list(tmp_path.glob(".*.saving"))


SAVES = 2000


@root
def test_a_link_swapped_in_where_the_kernel_follows_none_is_never_followed_by_a_save(build, tmp_path):
    # Under fs.protected_symlinks another user swaps its file in a sticky folder with its link to
    # root's victim, again and again, while root saves to the file's name: each save writes the
    # file the kernel opened, or is refused as root's open() of the link is, and the victim is never
    # written.
    with sticky_folder(tmp_path) as base:
        sticky, kept = base / "sticky", base / "kept"
        kept.mkdir()
        (kept / "victim.pptx").write_bytes(b"victim")
        (sticky / "name").write_bytes(b"theirs")
        (sticky / "alt").symlink_to("../kept/victim.pptx")
        for planted in ("name", "alt"):
            os.lchown(sticky / planted, 65534, 65534)
        with guarded("protected_symlinks"), swapping(sys.executable, base, "sticky", user=65534):
            out = build.run(prelude=PRELUDE, code=f"""
                os.chdir({str(sticky)!r})
                print(sorted(set(outcome('deck', 'name') for _ in range({SAVES}))))
            """, timeout=600).stdout.splitlines()
        assert set(eval(out[0])) <= {"written", "UnauthorizedAccess: Access to the path 'name' is denied."}, out
        assert (kept / "victim.pptx").read_bytes() == b"victim"
        assert sorted(os.listdir(sticky)) == ["alt", "name"]


@root
def test_a_link_swapped_in_on_a_mount_that_follows_none_is_never_followed_by_a_save(build, tmp_path):
    # On a nosymfollow mount, the same swap (by root, in the test's namespace): each save writes the
    # file the kernel opened or is refused as open() of the link is; the victim is never written.
    (tmp_path / "m").mkdir()
    (tmp_path / "victim.pptx").write_bytes(b"victim")
    (tmp_path / "m" / "name").write_bytes(b"old")
    (tmp_path / "m" / "alt").symlink_to("../victim.pptx")
    out = in_namespace(build, "mount --bind m m\nmount -o remount,bind,nosymfollow m m", f"""
        import subprocess, sys
        swapper = subprocess.Popen([sys.executable, '-c', {SWAP!r}, str(os.getpid())], cwd='m')
        try:
            told = sorted(set(outcome('deck', 'm/name') for _ in range({SAVES})))
        finally:
            swapper.kill()
            swapper.wait()
        print(told)
        print(heads('.')['victim.pptx'], sorted(os.listdir('m')))
    """, tmp_path)
    assert set(eval(out[0])) <= {"written", "IO: Too many levels of symbolic links : 'm/name'"}, out
    assert out[1:] == ["b'victim' ['alt', 'name']"]


@root
def test_a_linked_folder_in_a_sticky_folder_is_followed_where_open_follows_it(build, tmp_path):
    # fs.protected_symlinks guards a link where it ends a look-up alone: through another user's
    # link in a sticky folder to root's folder, open() writes a file and os.makedirs makes folders
    # (the kernel's mkdir() of each path, where the link is no last part), and so does every route;
    # the link itself, as the last part, is refused by each.
    with sticky_folder(tmp_path) as base:
        (base / "real").mkdir()
        (base / "sticky" / "ldir").symlink_to("../real")
        os.lchown(base / "sticky" / "ldir", 65534, 65534)
        with guarded("protected_symlinks"):
            out = build.run(prelude=PRELUDE, code=f"""
                os.chdir({str(base)!r})
                for route in ('open', 'deck', 'thumbnail'):
                    print(route, '|', outcome(route, 'sticky/ldir/%s.out' % route))
                print('makedirs', '|', attempt(lambda: os.makedirs('sticky/ldir/made/deeper')))
                print('web page', '|', outcome('web page', 'sticky/ldir/newdir/page.html'))
                for route in ('open', 'deck', 'web page'):
                    print(route, '|', outcome(route, 'sticky/ldir'))
                print(heads('real'), heads('real/newdir'), heads('sticky'))
            """).stdout.splitlines()
    refused = "UnauthorizedAccess: Access to the path 'sticky/ldir' is denied."
    assert rows(out) == [
        ("open", "written"), ("deck", "written"), ("thumbnail", "written"), ("makedirs", "None"), ("web page", "written"),
        ("open", "Permission denied"), ("deck", refused), ("web page", refused),
        ("{'deck.out': b'ZKPRES', 'made': 'd', 'newdir': 'd', 'open.out': b'ZKPRES', 'thumbnail.out': b'\\x89PNG\\r\\n'} "
         "{'page.html': b'ZKPRES'} {'ldir': '-> ../real'}",),
    ]


def test_a_write_that_fails_names_the_path_in_every_route(build, tmp_path):
    # A small write (the first bytes a descriptor takes) to a full device, and one past a limit on
    # the file's size (SIGXFSZ ignored, as a tool that checks its writes ignores it): each route
    # says the kernel's error with the path, as open() and write() do. A new file left no trace,
    # also where a link led to it.
    out = build.run(prelude=PRELUDE, code=f"""
        os.chdir({str(tmp_path)!r})
        os.symlink('big.out', 'via')
        for route in ('open', 'deck', 'thumbnail', 'image wrapper', 'web page'):
            print('full', route, '|', outcome(route, '/dev/full'))
        # (What is printed waits for the limit to go: standard output can be a file.)
        told = []
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (3, resource.RLIM_INFINITY))
        try:
            for path in ('big.out', 'via'):
                for route in ('open', 'deck', 'pdf', 'thumbnail', 'image wrapper', 'web page'):
                    told.append((path, route, '|', outcome(route, path), '|', sorted(os.listdir('.'))))
                    if os.path.exists('big.out'):
                        os.remove('big.out')
        finally:
            resource.setrlimit(resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        for line in told:
            print(*line)
    """).stdout.splitlines()
    assert rows(out) == [("full open", "No space left on device")] + [
        (f"full {route}", "IO: No space left on device : '/dev/full'") for route in ("deck", "thumbnail", "image wrapper", "web page")] + [
        ("big.out open", "File too large", "['big.out', 'via']")] + [
        (f"big.out {route}", "IO: File too large : 'big.out'", "['via']")
        for route in ("deck", "pdf", "thumbnail", "image wrapper", "web page")] + [
        ("via open", "File too large", "['big.out', 'via']")] + [
        (f"via {route}", "IO: File too large : 'via'", "['via']")
        for route in ("deck", "pdf", "thumbnail", "image wrapper", "web page")]


def test_a_path_that_names_a_folder_is_refused_as_open_refuses_it(build, tmp_path):
    # A new name, a file and a link to a file, each with a "/" at its end, and a dangling link
    # whose text ends in "/": open() says it is a directory, and so does every route, naming the
    # path given; nothing is made or changed.
    out = build.run(prelude=PRELUDE, code=f"""
        os.chdir({str(tmp_path)!r})
        with open('file.pptx', 'wb') as f:
            f.write(b'kept')
        os.symlink('file.pptx', 'link')
        os.symlink('nothere/', 'dangling')
        for path in ('new/', 'file.pptx/', 'link/', 'dangling'):
            print(path, '|', ' | '.join(outcome(route, path) for route in ROUTES), '|', heads('.'))
    """).stdout.splitlines()
    after = "{'dangling': '-> nothere/', 'file.pptx': b'kept', 'link': '-> file.pptx'}"
    assert rows(out) == [(path, "Is a directory", *[f"IO: Is a directory : '{path}'"] * 5, after)
                         for path in ("new/", "file.pptx/", "link/", "dangling")]


@root
def test_a_descriptor_named_through_a_second_proc_mount_is_the_one_named_through_proc(build, tmp_path):
    # A proc file system is told by what it is, not where it is mounted: a removed file's
    # descriptor is written in place and no file is made by its link's text; a log opened to append
    # takes the deck at its end.
    (tmp_path / "proc").mkdir()
    out = in_namespace(build, "mount -t proc proc proc", """
        for procfs in ('/proc', 'proc'):
            with open('gone.pptx', 'wb') as f:
                f.write(b'old')
            with open('job.log', 'wb') as f:
                f.write(b'earlier\\n')
            gone = open('gone.pptx', 'rb')
            os.remove('gone.pptx')
            log = os.open('job.log', os.O_WRONLY | os.O_APPEND)
            told = [outcome('deck', '%s/self/fd/%d' % (procfs, fd)) for fd in (gone.fileno(), log)]
            os.close(log)
            with open('job.log', 'rb') as f:
                print(procfs, told, gone.read(6), f.read(14), sorted(n for n in os.listdir('.') if n not in ('proc', 'job.log')))
            gone.close()
            os.remove('job.log')
    """, tmp_path)
    assert out == [f"{procfs} ['written', 'written'] b'ZKPRES' b'earlier\\nZKPRES' []" for procfs in ("/proc", "proc")]


def test_routes_that_make_folders_or_read_go_where_the_kernel_goes(build, tmp_path):
    # b/ldir leads to a/real, so b/ldir/.. is a: a web page's new folder is made there, a conversion
    # reads its source there and puts its files beside it, a file stream is opened there. A trailing
    # slash names a folder: refused, with nothing made. A path past PATH_MAX and one through 41
    # links are refused as open() refuses.
    out = build.run(prelude=PRELUDE, code=f"""
        os.chdir({str(tmp_path)!r})
        os.makedirs('a/real')
        os.mkdir('b')
        os.symlink('../a/real', 'b/ldir')
        p.save('a/src.pptx', SF.PPTX)
        print(outcome('web page', 'b/ldir/../newdir/page.html'), heads('a/newdir'), sorted(os.listdir('b')))
        print(outcome('web page', 'b/out/page.html/'), sorted(os.listdir('b')))
        z.lowcode.Convert.to_svg('b/ldir/../src.pptx')
        print(sorted(os.listdir('a')))
        print(attempt(lambda: len(z.Presentation('b/ldir/../src.pptx').zeduva)))
        import zelkor.bytepipe as bp
        z.StreamWrapperFactory().create_file_stream_wrapper('b/ldir/../made.bin', bp.FileMode.CREATE).close()
        print(sorted(os.listdir('a')))
        long = './' * 2100 + 'deck.pptx'
        # l0 leads to l1 and so on, l40 to the deck: 41 links
        for i in range(41):
            os.symlink('l%d' % (i + 1) if i < 40 else 'deck.pptx', 'l%d' % i)
        for path in (long, 'l0'):
            print([outcome(route, path).replace(long, 'LONG') for route in ('open', 'deck', 'web page')],
                  os.path.exists('deck.pptx'))
        print(attempt(lambda: z.Presentation(long)).replace(long, 'LONG'))
    """).stdout.splitlines()
    too_long = "PathTooLong: The path 'LONG' is too long, or a component of the specified path is too long."
    loop = "IO: Too many levels of symbolic links : 'l0'"
    assert out == [
        "written {'page.html': b'ZKPRES'} ['ldir']",
        "IO: Is a directory : 'b/out/page.html/' ['ldir']",
        "['newdir', 'real', 'src.pptx', 'src_1.svg']",
        "1",
        "['made.bin', 'newdir', 'real', 'src.pptx', 'src_1.svg']",
        str(["File name too long", too_long, too_long]) + " False",
        str(["Too many levels of symbolic links", loop, loop]) + " False",
        "RuntimeError: Proxy error(System.IO.PathTooLongException): The path 'LONG' is too long, or a component of the "
        "specified path is too long.",
    ]
