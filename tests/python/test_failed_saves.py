"""A save or export to a path puts the new file in place whole or changes nothing: a save that
fails on a real write error (a limit on the file's size) leaves the old file byte for byte and no
other file beside it, one to a new path leaves nothing, one that works keeps the old file's
permissions (an image's and a conversion's files too), and a process killed while it saves over a
file leaves a file that opens."""
import os
import signal
import subprocess
import time

import pytest

PRELUDE = """
import io, os, resource, signal
import zelkor.zeduva as z
from decks import box
def big(p, boxes):
    for i in range(boxes):
        box(p, 'box %d ' % i + 'x' * 200)
    return p
def limited(size, call):
    # A write past `size` bytes fails with EFBIG (the signal that would end the process ignored).
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))
    try:
        call()
        return 'saved'
    except RuntimeError:
        return 'failed'
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
"""


@pytest.mark.fresh_process
def test_a_save_that_fails_on_a_write_error_leaves_the_old_file_whole(build, tmp_path):
    out = build.run(prelude=PRELUDE, code=f"""
        folder = {str(tmp_path)!r}
        path = os.path.join(folder, 'deck.pptx')
        p = z.Presentation()
        box(p, 'OLD TEXT')
        p.save(path, z.export.SaveFormat.PPTX)
        os.chmod(path, 0o640)
        with open(path, 'rb') as f:
            old = f.read()
        big(p, 300)
        # over the file, in each way a deck or an export is saved to a path
        for save in (lambda: p.save(path, z.export.SaveFormat.PPTX),
                     lambda: p.save(path, [1], z.export.SaveFormat.PPTX),
                     lambda: p.save(path, z.export.SaveFormat.PDF)):
            told = limited(10, save)
            with open(path, 'rb') as f:
                print(told, f.read() == old, sorted(os.listdir(folder)))
        print(z.Presentation(path).zeduva[0].shapes[-1].text_frame.text)
        # to a new path: nothing is left
        print(limited(10, lambda: p.save(os.path.join(folder, 'new.pptx'), z.export.SaveFormat.PPTX)),
              sorted(os.listdir(folder)))
        # a save that works replaces the file and keeps its permissions
        p.save(path, z.export.SaveFormat.PPTX)
        print(oct(os.stat(path).st_mode & 0o777), len(z.Presentation(path).zeduva[0].shapes) > 300,
              sorted(os.listdir(folder)))
    """)
    lines = out.stdout.splitlines()
    assert lines == ["failed True ['deck.pptx']"] * 3 + ["OLD TEXT", "failed ['deck.pptx']", "0o640 True ['deck.pptx']"]


@pytest.mark.fresh_process
def test_an_image_and_the_svg_files_of_a_conversion_are_written_whole_or_not_at_all(build, tmp_path):
    # A slide's thumbnail saved to a path and the SVG files of a low-code conversion go through the
    # same write: one that fails leaves the old file byte for byte and nothing beside it; one that
    # works keeps the old file's permissions.
    out = build.run(prelude=PRELUDE, code=f"""
        folder = {str(tmp_path)!r}
        deck = os.path.join(folder, 'deck.pptx')
        p = big(z.Presentation(), 50)
        p.save(deck, z.export.SaveFormat.PPTX)
        png, svg = os.path.join(folder, 'thumb.png'), os.path.join(folder, 'deck_1.svg')
        image = p.zeduva[0].get_thumbnail()
        for path, save in ((png, lambda: image.save(png)), (svg, lambda: z.lowcode.Convert.to_svg(deck))):
            with open(path, 'wb') as f:
                f.write(b'old bytes')
            os.chmod(path, 0o640)
            told = limited(5, save)
            with open(path, 'rb') as f:
                print(told, f.read() == b'old bytes', sorted(os.listdir(folder)))
            save()
            with open(path, 'rb') as f:
                print(f.read(4), oct(os.stat(path).st_mode & 0o777))
    """)
    assert out.stdout.splitlines() == [
        "failed True ['deck.pptx', 'thumb.png']", "b'\\x89PNG' 0o640",
        "failed True ['deck.pptx', 'deck_1.svg', 'thumb.png']", "b'<svg' 0o640",
    ]


@pytest.mark.fresh_process
def test_a_process_killed_while_it_saves_over_a_file_leaves_one_that_opens(build, tmp_path):
    # A process saves a large deck over the same file again and again; it is killed at moments
    # spread over a save, and after each kill the file opens, as the old deck or the new one.
    path = tmp_path / "deck.pptx"
    code = PRELUDE + f"""
p = big(z.Presentation(), 2000)
p.save({str(path)!r}, z.export.SaveFormat.PPTX)
print('ready', flush=True)
while True:
    p.save({str(path)!r}, z.export.SaveFormat.PPTX)
"""
    env = build.env()
    for delay in (0.0, 0.013, 0.029, 0.047, 0.071):
        process = subprocess.Popen([build.interpreter, "-c", code],
                                   env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            assert process.stdout.readline().strip() == b"ready"
            time.sleep(0.2 + delay)
            os.kill(process.pid, signal.SIGKILL)
        finally:
            process.wait(timeout=60)
            process.stdout.close()
            process.stderr.close()
        check = build.run(code=f"""
            import zelkor.zeduva as z
            print(len(z.Presentation({str(path)!r}).zeduva[0].shapes) >= 2000)
        """)
        assert check.stdout.split() == ["True"]
