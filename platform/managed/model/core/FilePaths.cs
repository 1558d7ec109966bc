using System;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// File names as the model hands them to the file system, which takes a name as UTF-8 bytes. A
    /// name with a lone surrogate (a str decoded from bytes that are not UTF-8, or a broken str) has
    /// no such bytes: the framework would put U+FFFD in its place and reach another file. Such a
    /// name is refused before anything is opened, read or written; every other name is passed as it is.
    /// </summary>
    internal static class FilePaths
    {
        internal static string Exact(string path, string parameter)
        {
            if (path == null) return null;
            for (int i = 0; i < path.Length; i++)
            {
                if (!char.IsSurrogate(path[i])) continue;
                if (char.IsHighSurrogate(path[i]) && i + 1 < path.Length && char.IsLowSurrogate(path[i + 1]))
                {
                    i++;
                    continue;
                }
                throw new ArgumentException(
                    $"The file name cannot be given to the file system as it is: it holds the lone surrogate " +
                    $"U+{(int)path[i]:X4} at {i}.", parameter);
            }
            return path;
        }

        /// <summary>
        /// Puts the bytes the write gives into the file at the path whole, or changes nothing: they are made
        /// first, then go to a new file beside the file (in the same folder, so on the same file system),
        /// which is made for the owner alone, flushed to the disk and then put in the file's place, taking
        /// its mode (set-user-ID, set-group-ID and sticky bits aside), its owner and group and its extended
        /// attributes (its ACL among them; its capabilities aside). A write that fails (a full disk, a limit
        /// on the file's size, an interruption) removes the new file and leaves the old one byte for byte, or
        /// no file where there was none; a process killed on the way leaves the old file or the new one
        /// whole, and at most one file beside it, which no reader takes for the old one and no one reads
        /// whom the old one kept out.
        /// The kernel decides what the path names, as it decides for an open for writing: it looks the path
        /// up, following every link on the way and the last part's, with every guard it has on following a
        /// link (a link in a sticky folder, a mount that follows none, 40 links at most, the length of a
        /// path), and opens the file for writing as an open that may create it does (so the rights of the
        /// file, its flags, a read-only file system and the guards on another's file in a sticky folder
        /// decide). Nothing but the file the kernel opened is written, or a new file that takes its place
        /// or the place of nothing: where a name on the way changes while the path is looked up (a link
        /// swapped in for the file), the path is looked up again, and one that keeps changing has the file
        /// that the kernel's own open reaches written in place. Where another file came to be at the name
        /// meanwhile, the file opened is written instead, and a new file never replaces one that came to
        /// be at its name. A new file that a link leads to is made by the kernel's own open, so that its
        /// guards on the link decide, and then replaced whole (a process killed on the way can leave it
        /// empty); one in an append-only folder is made at its name and written, as open() makes it.
        /// Where no new file can take the place of the old one, the write goes into the file itself, which
        /// a failed write can leave cut short: a file the caller may write in a folder where it may make no
        /// file (or, in a sticky folder, rename over no file of another's), in an append-only or immutable
        /// folder, a file mounted over another, a file with other hard links, one whose owner, group or
        /// extended attributes the new file cannot take. What is no regular file (a pipe, a device, a
        /// socket) is written into, and so is what a link of a proc file system leads to, which the kernel
        /// opens. A path that names a descriptor of the process (/dev/stdout, /dev/fd/N, /proc/self/fd/N)
        /// open for writing is written through it, as a tool writes to "-"; one open only for reading has
        /// its file written in place.
        /// Every refusal names the path given.
        /// </summary>
        internal static void Replace(string path, string parameter, Action<Stream> write)
        {
            string given = Checked(path, parameter);
            // A writer that fails half way has touched no file.
            var made = new MemoryStream();
            write(made);
            Replace(given, made.GetBuffer().AsSpan(0, (int)made.Length));
        }

        /// <summary><see cref="Replace(string, string, Action{Stream})"/> with the bytes given.</summary>
        internal static void Replace(string path, string parameter, byte[] data) => Replace(Checked(path, parameter), data);

        /// <summary><see cref="Replace(string, string, Action{Stream})"/> of a path given as the file
        /// system's bytes, whatever they are (as Python's open() gives them), with the bytes given.
        /// A refusal names the path with each byte that is not part of UTF-8 shown as the lone
        /// surrogate that Python's file names escape it with.</summary>
        internal static void Replace(ReadOnlySpan<byte> path, byte[] data)
        {
            string given = TextOf(path);
            if (path.IsEmpty) throw new ArgumentException("The value cannot be an empty string.", nameof(path));
            if (path.Contains((byte)0)) throw new ArgumentException("Null character in path.", nameof(path));
            if (OperatingSystem.IsLinux()) Replace(path.ToArray(), given, data);
            else Elsewhere(given, data);
        }

        /// <summary>The path as the text to name it by, refused where the file system cannot be given
        /// it as it is (see <see cref="Exact"/>), where it is empty or holds a NUL.</summary>
        private static string Checked(string path, string parameter)
        {
            string given = Exact(path, parameter);
            ArgumentException.ThrowIfNullOrEmpty(path);
            if (path.Contains('\0')) throw new ArgumentException("Null character in path.", nameof(path));
            return given;
        }

        private static void Replace(string given, ReadOnlySpan<byte> data)
        {
            if (OperatingSystem.IsLinux()) Replace(Encoding.UTF8.GetBytes(given), given, data);
            else Elsewhere(given, data);
        }

        private static void Replace(byte[] path, string given, ReadOnlySpan<byte> data)
        {
            // A path whose names change while it is looked up or written (a file came to be at the
            // name of a new file, a link where a file was) is looked up again; one that keeps changing
            // has the file that the kernel opens for it written in place, as open() would.
            for (int tries = 1; !Placed(path, given, data); tries++)
            {
                if (tries < 3) continue;
                int target = openat(AtCwd, Z(path), OWronly | OCreat | ONoctty | OCloexec, 0x1B6);
                if (target < 0) throw Unopened(Errno(), path, given);
                try
                {
                    Into(target, Stat(target, [], AtEmptyPath, out int mode, out _, out _, out _) && Regular(mode), given, data);
                }
                finally
                {
                    close(target);
                }
                return;
            }
        }

        /// <summary>One look-up of the path and write of the bytes; false, with nothing changed, where
        /// the names on the way changed meanwhile.</summary>
        private static bool Placed(byte[] path, string given, ReadOnlySpan<byte> data)
        {
            // The kernel looks the path up (see Replace); what it reaches is the file that is written,
            // or none. The walk then finds the folder that holds it and its name there, and is taken
            // only where it reaches the same node: a link it follows itself has passed none of the
            // kernel's guards.
            if (path[^1] == '/') throw Unwritable(path, given);
            int node = openat(AtCwd, Z(path), OPath | OCloexec, 0);
            if (node < 0 && Errno() is var missed && missed != ENoEnt) throw Refusal(missed, given, folder: missed == ENotDir);
            try
            {
                int folder = Resolve(path, given, out byte[] name, out Found found, out bool followed, out int descriptor);
                if (folder < 0) return false;
                try
                {
                    if (descriptor >= 0)
                    {
                        Put(descriptor, data, given);
                        return true;
                    }
                    if (node >= 0) return found != Found.Nothing && Over(folder, name, given, node, found == Found.Opened, data);
                    if (found == Found.Opened) throw Refusal(ENoEnt, given);
                    // (A file where the kernel found none a moment ago.)
                    if (found == Found.Node) return false;
                    if (followed) return Made(path, folder, name, given, data);
                    if (Fixed(folder, -1)) return Created(folder, name, given, data);
                    return Whole(folder, name, given, -1, 0, 0, 0, data) != Outcome.Again;
                }
                finally
                {
                    close(folder);
                }
            }
            finally
            {
                if (node >= 0) close(node);
            }
        }

        /// <summary>The write of the file that the kernel reached (a descriptor of it) by the name in
        /// the folder, where the walk found a file a moment ago: a new file takes its place, or it is
        /// written in place where none can; false, with nothing written, where the name holds another
        /// file now.</summary>
        private static bool Over(int folder, byte[] name, string given, int node, bool opened, ReadOnlySpan<byte> data)
        {
            // O_CREAT, as an open for writing has it: the kernel's guards on another's file in a
            // sticky folder apply to it alone.
            int target = openat(folder, Z(name), OWronly | OCreat | ONoctty | (opened ? 0 : ONofollow) | OCloexec, 0x1B6);
            if (target < 0 && Errno() is var refused)
            {
                // (A link where the name held none a moment ago.)
                if (refused == ELoop && !opened) return false;
                throw Refusal(refused, given);
            }
            try
            {
                if (Node(target, [], AtEmptyPath) is not { } reached || reached != Node(node, [], AtEmptyPath)) return false;
                Stat(target, [], AtEmptyPath, out int mode, out uint links, out uint uid, out uint gid);
                bool inPlace = opened || !Regular(mode) || links > 1 || Fixed(folder, target) || !MayReplace(folder, uid);
                if (inPlace || Whole(folder, name, given, target, mode, uid, gid, data) != Outcome.Done)
                    Into(target, Regular(mode), given, data);
                return true;
            }
            finally
            {
                close(target);
            }
        }

        /// <summary>The write of a new file where a link that the walk followed leads to none: the
        /// kernel's own open makes it (so that its guards on following the link decide), empty, and it
        /// is then written as a file that is there; one that a failed write leaves empty is taken
        /// away again.</summary>
        private static bool Made(byte[] path, int folder, byte[] name, string given, ReadOnlySpan<byte> data)
        {
            int made = openat(AtCwd, Z(path), OWronly | OCreat | ONoctty | OCloexec, 0x1B6);
            if (made < 0) throw Unopened(Errno(), path, given);
            try
            {
                // Where the walk's name holds no file, or another, the walk is not taken, and nothing
                // is made by it.
                return Node(folder, name, AtSymlinkNofollow) == Node(made, [], AtEmptyPath) && Over(folder, name, given, made, false, data);
            }
            catch
            {
                Discard(folder, name, made);
                throw;
            }
            finally
            {
                close(made);
            }
        }

        /// <summary>Takes the file of the descriptor away from its name in the folder where it is
        /// still there and still empty; what else came to be at the name meanwhile is left.</summary>
        private static void Discard(int folder, byte[] name, int fd)
        {
            byte[] aside = Z(FreshName(name)), at = Z(name);
            if (Size(fd) != 0 || renameat2(folder, at, folder, aside, RenameNoreplace) != 0) return;
            if (Node(folder, aside, AtSymlinkNofollow) == Node(fd, [], AtEmptyPath)) unlinkat(folder, aside, 0);
            else renameat2(folder, aside, folder, at, RenameNoreplace);
        }

        /// <summary>The write of a new file by the name in a folder that keeps every name it is given
        /// (an append-only one), where no new file made beside it could be taken away again: an
        /// unnamed file made in the folder is written and given the name once it is whole, so that a
        /// write that fails leaves nothing at the name. Where the file system makes no unnamed file
        /// (or no name can be given one), the file is made at the name and written, as open() makes
        /// it. False where a file came to be at the name meanwhile.</summary>
        private static bool Created(int folder, byte[] name, string given, ReadOnlySpan<byte> data)
        {
            if (Unnamed(folder, name, given, data) is { } named) return named;
            int fd = openat(folder, Z(name), OWronly | OCreat | OExcl | ONoctty | ONofollow | OCloexec, 0x1B6);
            if (fd < 0 && Errno() is var refused) return refused == EExist ? false : throw Refusal(refused, given);
            try
            {
                Into(fd, true, given, data);
                return true;
            }
            finally
            {
                close(fd);
            }
        }

        /// <summary>The write of a new file as an unnamed one in the folder, given the name once it is
        /// whole (see <see cref="Created"/>): whether it took the name (false where a file is there
        /// now), or null where no unnamed file could be made or named, with nothing made.</summary>
        private static bool? Unnamed(int folder, byte[] name, string given, ReadOnlySpan<byte> data)
        {
            int fd = openat(folder, Z("."u8), OTmpfile | ODirectory | OWronly | OCloexec, 0x1B6);
            if (fd < 0) return null;
            try
            {
                Into(fd, true, given, data);
                // A name for the descriptor's file: by the descriptor itself where the kernel lets
                // the process, else through its link in the proc file system.
                if (linkat(fd, Z([]), folder, Z(name), AtEmptyPath) == 0) return true;
                if (Errno() is var refused && refused == EExist) return false;
                if (linkat(AtCwd, Z(Encoding.ASCII.GetBytes($"/proc/self/fd/{fd}")), folder, Z(name), AtSymlinkFollow) == 0) return true;
                int error = Errno();
                if (error == EExist) return false;
                return error is ENoEnt or EPerm or EAcces or EXDev ? null : throw Refusal(error, given);
            }
            finally
            {
                close(fd);
            }
        }

        /// <summary>The bytes of the file that the kernel opens for reading by the path (following its
        /// links as it does, so that a ".." after a link leads out of the folder the link leads to); a
        /// refusal names the path given.</summary>
        internal static unsafe byte[] Read(string path, string parameter)
        {
            string given = Checked(path ?? throw new ArgumentNullException(parameter), parameter);
            if (!OperatingSystem.IsLinux()) return File.ReadAllBytes(given);
            byte[] bytes = Encoding.UTF8.GetBytes(given);
            int fd = openat(AtCwd, Z(bytes), ORdonly | ONoctty | OCloexec, 0);
            if (fd < 0) throw Unopened(Errno(), bytes, given);
            try
            {
                byte* record = stackalloc byte[256];
                if (statx(fd, Z([]), AtEmptyPath, 0x7FF, record) != 0) throw Refusal(Errno(), given);
                if ((*(ushort*)(record + 28) & 0xF000) == 0x4000) throw Refusal(EIsDir, given);
                // As many bytes as the file tells it has (none, for a pipe), and more while it gives more.
                byte[] data = new byte[(int)Math.Min(*(ulong*)(record + 40), (ulong)Array.MaxLength)];
                int length = 0;
                byte more = 0;
                for (;;)
                {
                    nint got;
                    if (length < data.Length)
                        fixed (byte* at = data) got = read(fd, at + length, data.Length - length);
                    else
                        got = read(fd, &more, 1);
                    if (got == 0) break;
                    if (got < 0)
                    {
                        int error = Errno();
                        if (error == EIntr) continue;
                        throw Refusal(error, given);
                    }
                    if (length == data.Length)
                    {
                        Array.Resize(ref data, Math.Max(2 * data.Length, 4096));
                        data[length] = more;
                    }
                    length += (int)got;
                }
                return length == data.Length ? data : data[..length];
            }
            finally
            {
                close(fd);
            }
        }

        /// <summary>A stream over the file that the kernel opens by the path for the mode and access
        /// given, as the framework's file stream opens one (a mode that writes asks for access to
        /// write; one that appends starts at the end), but where the kernel finds it; a refusal names
        /// the path given.</summary>
        internal static FileStream Open(string path, string parameter, FileMode mode, FileAccess access)
        {
            string given = Checked(path ?? throw new ArgumentNullException(parameter), parameter);
            if (mode is < FileMode.CreateNew or > FileMode.Append)
                throw new ArgumentOutOfRangeException(nameof(mode), "Enum value was out of legal range.");
            if (access is < FileAccess.Read or > FileAccess.ReadWrite)
                throw new ArgumentOutOfRangeException(nameof(access), "Enum value was out of legal range.");
            if ((access & FileAccess.Write) == 0 && mode is FileMode.Truncate or FileMode.CreateNew or FileMode.Create or FileMode.Append)
                throw new ArgumentException($"Combining FileMode: {mode} with FileAccess: {access} is invalid.", nameof(access));
            if (mode == FileMode.Append && access != FileAccess.Write)
                throw new ArgumentException("Append access can be requested only in write-only mode.", nameof(access));
            if (!OperatingSystem.IsLinux()) return new FileStream(given, mode, access);
            int flags = (access switch { FileAccess.Read => ORdonly, FileAccess.Write => OWronly, _ => ORdwr }) | mode switch
            {
                FileMode.CreateNew => OCreat | OExcl,
                FileMode.Create => OCreat | OTrunc,
                FileMode.OpenOrCreate or FileMode.Append => OCreat,
                FileMode.Truncate => OTrunc,
                _ => 0,
            };
            byte[] bytes = Encoding.UTF8.GetBytes(given);
            int fd = openat(AtCwd, Z(bytes), flags | ONoctty | OCloexec, 0x1B6);
            if (fd < 0) throw Unopened(Errno(), bytes, given);
            if (Stat(fd, [], AtEmptyPath, out int kind, out _, out _, out _) && (kind & 0xF000) == 0x4000)
            {
                close(fd);
                throw Refusal(EIsDir, given);
            }
            var stream = new FileStream(new Microsoft.Win32.SafeHandles.SafeFileHandle(fd, ownsHandle: true), access);
            if (mode == FileMode.Append) stream.Seek(0, SeekOrigin.End);
            return stream;
        }

        /// <summary>Whether the kernel finds something other than a folder by the path, as it finds a
        /// file to open.</summary>
        internal static bool IsFile(string path, string parameter)
        {
            if (string.IsNullOrEmpty(Exact(path, parameter)) || path.Contains('\0')) return false;
            if (!OperatingSystem.IsLinux()) return File.Exists(path);
            return Stat(AtCwd, Encoding.UTF8.GetBytes(path), 0, out int mode, out _, out _, out _) && (mode & 0xF000) != 0x4000;
        }

        /// <summary>Makes the folders that the path names before its last part where they are not there,
        /// as `mkdir -p` does, each where the kernel finds it from the folder before it (so that a ".."
        /// after a link leads out of the folder the link leads to). A path that can name no file (its last
        /// part empty, "." or "..", or the path longer than the kernel takes one) is refused, with no
        /// folder made.</summary>
        internal static void MakeFolders(string path, string parameter)
        {
            string given = Checked(path, parameter);
            if (!OperatingSystem.IsLinux())
            {
                string made = Path.GetDirectoryName(Path.GetFullPath(given));
                if (!string.IsNullOrEmpty(made)) Directory.CreateDirectory(made);
                return;
            }
            byte[] bytes = Encoding.UTF8.GetBytes(given);
            if (bytes.Length >= PathMax) throw Refusal(ENameTooLong, given);
            var (part, name) = Split(bytes);
            if (name is [] or [(byte)'.'] or [(byte)'.', (byte)'.']) throw Refusal(EIsDir, given);
            int folder = Folder(AtCwd, part[0] == (byte)'/' ? [(byte)'/'] : [(byte)'.'], given);
            try
            {
                foreach (var range in part.AsSpan().Split((byte)'/'))
                {
                    var step = part.AsSpan(range);
                    if (step is [] or [(byte)'.']) continue;
                    byte[] inside = Z(Inside(step));
                    int next = openat(folder, inside, OPath | ODirectory | OCloexec, 0);
                    if (next < 0 && Errno() == ENoEnt)
                    {
                        if (mkdirat(folder, Z(step), 0x1FF) != 0 && Errno() is var error && error != EExist)
                            throw Refusal(error, given, folder: true);
                        next = openat(folder, inside, OPath | ODirectory | OCloexec, 0);
                    }
                    if (next < 0) throw Refusal(Errno(), given, folder: true);
                    close(folder);
                    folder = next;
                }
            }
            finally
            {
                close(folder);
            }
        }

        /// <summary>The refusal of a path that the kernel did not open: one whose folder is missing says
        /// a part of the path is.</summary>
        /// <summary>The refusal of a path that names a folder, not a file to write: one that ends in
        /// "/", or whose last link's text does. The kernel's own open for writing refuses it (it makes
        /// no file by such a name, and writes no folder), and the refusal is worded as it tells.</summary>
        private static Exception Unwritable(byte[] path, string given)
        {
            int fd = openat(AtCwd, Z(path), OWronly | OCreat | ONoctty | OCloexec, 0x1B6);
            if (fd < 0) return Unopened(Errno(), path, given);
            close(fd);
            return Refusal(EIsDir, given);
        }

        private static Exception Unopened(int error, byte[] path, string given) =>
            Refusal(error, given, folder: error == ENotDir || error == ENoEnt && Node(AtCwd, Inside(Split(path).Folder), 0) == null);

        /// <summary>What the walk found by the last part's name.</summary>
        private enum Found { Nothing, Node, Opened }

        /// <summary>The folder (an open descriptor) of the node the kernel reaches by the path, and
        /// that node's name in it, which names no symbolic link (or none, <see cref="Found.Nothing"/>):
        /// each link the last part names is followed from the folder that holds it (`followed`; the
        /// kernel itself opens each folder on the way, so that a ".." after a link leads out of the
        /// folder the link leads to). A name in a proc file system (a descriptor's link, a process's
        /// folder or program) leads where its text need not say: it is given as it is, to be opened by
        /// the kernel (<see cref="Found.Opened"/>), or, where it names a descriptor of the process
        /// open for writing (/dev/stdout, /dev/fd/N, /proc/self/fd/N), that descriptor. -1 where a
        /// name on the way changed meanwhile.</summary>
        private static int Resolve(byte[] path, string given, out byte[] name, out Found found, out bool followed, out int descriptor)
        {
            (byte[] part, name) = Split(path);
            int folder = Folder(AtCwd, part, given);
            (found, followed, descriptor) = (Found.Nothing, false, -1);
            try
            {
                for (int links = 0; ; links++)
                {
                    if (name.Length == 0 || name is [(byte)'.'] or [(byte)'.', (byte)'.']) throw Refusal(EIsDir, given);
                    if (!Stat(folder, name, AtSymlinkNofollow, out int mode, out _, out _, out _))
                    {
                        int error = Errno();
                        if (error != ENoEnt) throw Refusal(error, given);
                        if (OnProc(folder)) found = Found.Opened;
                        return folder;
                    }
                    if ((mode & 0xF000) != 0xA000)
                    {
                        found = Found.Node;
                        return folder;
                    }
                    if (OnProc(folder))
                    {
                        descriptor = Writable(folder, name, given);
                        found = Found.Opened;
                        return folder;
                    }
                    if (links == MaxLinks) throw Refusal(ELoop, given);
                    byte[] text = ReadLink(folder, name, given);
                    if (text == null)
                    {
                        close(folder);
                        return -1;
                    }
                    if (text.Length > 0 && text[^1] == '/') throw Unwritable(path, given);
                    followed = true;
                    (part, name) = Split(text);
                    int next = Folder(folder, part, given);
                    close(folder);
                    folder = next;
                }
            }
            catch
            {
                close(folder);
                throw;
            }
        }

        /// <summary>Whether the folder lies in a proc file system (wherever it is mounted), whose links
        /// the kernel follows by what they stand for.</summary>
        private static unsafe bool OnProc(int folder)
        {
            long* record = stackalloc long[32];
            return fstatfs(folder, record) == 0 && record[0] == ProcMagic;
        }

        /// <summary>The descriptor of the process that the name in the folder of a proc file system
        /// stands for, where the folder is the process's own of descriptors in it (self/fd,
        /// thread-self/fd) and the descriptor is open for writing; -1 for any other. The descriptor of
        /// the folder itself is none of the caller's.</summary>
        private static int Writable(int folder, byte[] name, string given)
        {
            // A number as the kernel writes it: no sign, no leading zero.
            if (name.Length is 0 or > 9 || name is [(byte)'0', _, ..] || !Array.TrueForAll(name, b => b is >= (byte)'0' and <= (byte)'9'))
                return -1;
            // (Asked within the folder's own file system: another mount of one has nodes of its own.)
            var node = Node(folder, [], AtEmptyPath);
            if (node == null || node != Node(folder, "../../self/fd"u8.ToArray(), 0) &&
                node != Node(folder, "../../../../thread-self/fd"u8.ToArray(), 0))
                return -1;
            int descriptor = int.Parse(Encoding.ASCII.GetString(name));
            if (descriptor == folder) throw Refusal(ENoEnt, given);
            int flags = fcntl(descriptor, FGetfl);
            return flags >= 0 && (flags & OAccmode) is OWronly or ORdwr ? descriptor : -1;
        }

        /// <summary>The file system (its device's numbers) that holds a node, and the node's number
        /// in it; null where none can be told.</summary>
        private static unsafe (ulong Device, ulong Inode)? Node(int at, byte[] path, int flags)
        {
            byte* record = stackalloc byte[256];
            if (statx(at, Z(path), flags, 0x7FF, record) != 0) return null;
            return ((ulong)*(uint*)(record + 136) << 32 | *(uint*)(record + 140), *(ulong*)(record + 32));
        }

        /// <summary>The size of the descriptor's file; -1 where none can be told.</summary>
        private static unsafe long Size(int fd)
        {
            byte* record = stackalloc byte[256];
            return statx(fd, Z([]), AtEmptyPath, 0x7FF, record) == 0 ? *(long*)(record + 40) : -1;
        }

        /// <summary>Whether no new file can take the target's place by a rename in the folder (or, for
        /// no target, -1, the name), as the file system tells: the folder is append-only or immutable,
        /// or the target is mounted over another file.</summary>
        private static unsafe bool Fixed(int folder, int target)
        {
            byte* record = stackalloc byte[256];
            const ulong Immutable = 0x10, Append = 0x20, MountRoot = 0x2000;
            // (The attributes set, and those the file system can tell.)
            bool Has(int fd, ulong attributes) =>
                statx(fd, Z([]), AtEmptyPath, 0x7FF, record) == 0 && (*(ulong*)(record + 8) & *(ulong*)(record + 56) & attributes) != 0;
            return Has(folder, Immutable | Append) || target >= 0 && Has(target, MountRoot);
        }

        /// <summary>A path as its folder (".", or "/" for a name at the root) and its last part.</summary>
        private static (byte[] Folder, byte[] Name) Split(byte[] path)
        {
            int slash = Array.LastIndexOf(path, (byte)'/');
            if (slash < 0) return (new[] { (byte)'.' }, path);
            return (slash == 0 ? new[] { (byte)'/' } : path[..slash], path[(slash + 1)..]);
        }

        /// <summary>The folder the kernel opens by the path, from the folder given (for a relative
        /// path), as a descriptor that serves to find names in it.</summary>
        private static int Folder(int at, byte[] path, string given)
        {
            int folder = openat(at, Z(Inside(path)), OPath | ODirectory | OCloexec, 0);
            if (folder < 0) throw Refusal(Errno(), given, folder: true);
            return folder;
        }

        /// <summary>The path of a folder as a look-up of a name in it takes it: its last part, a link
        /// among them, is followed as one on the way ("/." after it), not as one that ends the look-up,
        /// which the kernel guards otherwise (a link in a sticky folder).</summary>
        private static byte[] Inside(ReadOnlySpan<byte> folder) => [.. folder, (byte)'/', (byte)'.'];

        /// <summary>The text of the symbolic link of that name in the folder; null where the name no
        /// longer names a link.</summary>
        private static unsafe byte[] ReadLink(int folder, byte[] name, string given)
        {
            byte[] text = new byte[4096];
            nint length;
            fixed (byte* buffer = text) length = readlinkat(folder, Z(name), buffer, text.Length);
            if (length < 0 && Errno() is var error) return error == EInval ? null : throw Refusal(error, given);
            if (length == text.Length) throw Refusal(ENameTooLong, given);
            return text[..(int)length];
        }

        /// <summary>What became of a write to a new file beside the target: it took the target's place
        /// (or the name, for no target); nothing was changed, as no new file can take the target's place
        /// (its owner, group or attributes, or the folder or the file system, forbid it) or another file
        /// came to be at the name since the target was opened, so the target is to be written in place;
        /// nothing was changed, as a file came to be at the name of a new file.</summary>
        private enum Outcome { Done, InPlace, Again }

        /// <summary>The write to a new file beside the target, which then takes its place, taking the
        /// mode, owner, group and extended attributes of the target where there is one (a descriptor
        /// of it, or -1). The new file and the target change places at once, and the file that came
        /// out of the name must be the target, or they change back: no rename ever replaces what the
        /// target was not.</summary>
        private static Outcome Whole(int folder, byte[] name, string given, int target, int mode, uint uid, uint gid, ReadOnlySpan<byte> data)
        {
            // A new file for a file that is there is the owner's alone until it takes the file's
            // mode; one for a new file is made as any new file is.
            bool there = target >= 0;
            byte[] fresh = Z(FreshName(name)), at = Z(name);
            int fd = openat(folder, fresh, OWronly | OCreat | OExcl | ONofollow | OCloexec, there ? 0x180u : 0x1B6u);
            if (fd < 0) throw Refusal(Errno(), given);
            // Whether the name beside holds a file to remove as the write ends: the new file, or the
            // target that it took the place of.
            bool remove = true;
            try
            {
                if (there && !(GiveOwner(fd, uid, gid) && TakeAttributes(target, fd))) return Outcome.InPlace;
                Put(fd, data, given);
                if (fsync(fd) != 0) throw Refusal(Errno(), given);
                if (there && fchmod(fd, (uint)mode & 0x1FF) != 0) throw Refusal(Errno(), given);
                if (!there)
                {
                    if (renameat2(folder, fresh, folder, at, RenameNoreplace) == 0) return Outcome.Done;
                    int error = Errno();
                    if (error == EExist) return Outcome.Again;
                    // A file system that takes no flag of a rename has the name taken as it is.
                    if (error != EInval) throw Refusal(error, given);
                    if (renameat(folder, fresh, folder, at) != 0) throw Refusal(Errno(), given);
                    return Outcome.Done;
                }
                if (renameat2(folder, fresh, folder, at, RenameExchange) != 0)
                {
                    int error = Errno();
                    // No exchange on this file system, a target mounted over another, a folder that
                    // keeps its names: the target is written in place.
                    if (error is EInval or EBusy or EPerm or EXDev) return Outcome.InPlace;
                    throw Refusal(error, given);
                }
                if (Node(folder, fresh, AtSymlinkNofollow) == Node(target, [], AtEmptyPath)) return Outcome.Done;
                // What another put at the name since the target was opened goes back to it.
                if (renameat2(folder, fresh, folder, at, RenameExchange) != 0)
                {
                    remove = false;
                    throw Refusal(Errno(), given);
                }
                return Outcome.InPlace;
            }
            finally
            {
                close(fd);
                if (remove) unlinkat(folder, fresh, 0);
            }
        }

        /// <summary>The write into the file open for writing with the descriptor (at its start), which
        /// the caller closes: a regular file is cut to what is written and flushed to the disk.</summary>
        private static void Into(int fd, bool regular, string given, ReadOnlySpan<byte> data)
        {
            Put(fd, data, given);
            if (regular && (ftruncate(fd, data.Length) != 0 || fsync(fd) != 0)) throw Refusal(Errno(), given);
        }

        /// <summary>The bytes written to the descriptor where it stands, whole; an error names the
        /// path given. A descriptor that does not wait (a pipe set so) is waited on until it takes
        /// more.</summary>
        private static unsafe void Put(int fd, ReadOnlySpan<byte> data, string given)
        {
            fixed (byte* start = data)
            {
                short* wait = stackalloc short[4];
                for (int done = 0; done < data.Length;)
                {
                    nint put = write(fd, start + done, Math.Min(data.Length - done, 1 << 30));
                    if (put >= 0)
                    {
                        done += (int)put;
                        continue;
                    }
                    int error = Errno();
                    if (error == EAgain)
                    {
                        (*(int*)wait, wait[2]) = (fd, PollOut);
                        poll(wait, 1, -1);
                    }
                    else if (error != EIntr) throw Refusal(error, given);
                }
            }
        }

        /// <summary>Where the kernel's calls are not at hand: the write to a new file beside the
        /// target, moved over it.</summary>
        private static void Elsewhere(string given, ReadOnlySpan<byte> data)
        {
            string target = Path.GetFullPath(given);
            string fresh = Path.Combine(Path.GetDirectoryName(target), "." + Path.GetFileName(target) + Mark());
            try
            {
                using (var stream = new FileStream(fresh, FileMode.CreateNew, FileAccess.Write, FileShare.None))
                {
                    stream.Write(data);
                    stream.Flush(flushToDisk: true);
                }
                File.Move(fresh, target, overwrite: true);
            }
            catch
            {
                File.Delete(fresh);
                throw;
            }
        }

        /// <summary>The name of the new file beside a target: hidden, marked as a save's, and no
        /// longer than the file system takes a name (255 bytes) wherever it takes the target's,
        /// cut where a character of the name begins.</summary>
        private static byte[] FreshName(byte[] name)
        {
            byte[] mark = Encoding.ASCII.GetBytes(Mark());
            int length = Math.Min(name.Length, 255 - 1 - mark.Length);
            while (length > 0 && length < name.Length && (name[length] & 0xC0) == 0x80) length--;
            return [(byte)'.', .. name.AsSpan(0, length), .. mark];
        }

        private static string Mark() =>
            "." + Convert.ToHexString(System.Security.Cryptography.RandomNumberGenerator.GetBytes(8)).ToLowerInvariant() + ".saving";

        /// <summary>The refusal of the path given for the error the kernel told, worded as the
        /// framework words it; an error in finding a folder on the way says a part of the path is
        /// missing.</summary>
        private static Exception Refusal(int error, string given, bool folder = false) => error switch
        {
            ENoEnt or ENotDir when folder => new DirectoryNotFoundException($"Could not find a part of the path '{given}'."),
            ENoEnt => new FileNotFoundException($"Could not find file '{given}'.", given),
            EAcces or EPerm => new UnauthorizedAccessException($"Access to the path '{given}' is denied."),
            ENameTooLong => new PathTooLongException($"The path '{given}' is too long, or a component of the specified path is too long."),
            _ => new IOException($"{Marshal.GetPInvokeErrorMessage(error)} : '{given}'", error),
        };

        /// <summary>What the file system tells of a node (a symbolic link not followed, with
        /// AT_SYMLINK_NOFOLLOW), read with statx, whose record is the same on every architecture: its
        /// type and mode, hard links, owner and group; false where there is none (or none can be told),
        /// the error left for the caller.</summary>
        private static unsafe bool Stat(int at, byte[] path, int flags, out int mode, out uint links, out uint uid, out uint gid)
        {
            byte* record = stackalloc byte[256];
            (mode, links, uid, gid) = (0, 0, 0, 0);
            if (statx(at, Z(path), flags, 0x7FF, record) != 0) return false;
            (links, uid, gid, mode) = (*(uint*)(record + 16), *(uint*)(record + 20), *(uint*)(record + 24), *(ushort*)(record + 28));
            return true;
        }

        /// <summary>The bytes of a name with the NUL that ends it in a call.</summary>
        private static byte[] Z(ReadOnlySpan<byte> name) => [.. name, 0];

        private const int AtCwd = -100, AtEaccess = 0x200, AtSymlinkNofollow = 0x100, AtSymlinkFollow = 0x400, AtEmptyPath = 0x1000,
                          Write = 2, Search = 1,
                          Sticky = 0x200, MaxLinks = 40, PathMax = 4096;

        private const int ORdonly = 0, OWronly = 1, ORdwr = 2, OAccmode = 3, OCreat = 0x40, OExcl = 0x80, ONoctty = 0x100, OTrunc = 0x200,
                          OCloexec = 0x80000, OPath = 0x200000, OTmpfile = 0x400000, FGetfl = 3, PollOut = 4;

        private const uint RenameNoreplace = 1, RenameExchange = 2;

        private const long ProcMagic = 0x9FA0;

        // O_DIRECTORY and O_NOFOLLOW are told apart on these architectures; the other flags and
        // the error numbers are the same on every one the runtime runs on.
        private static readonly bool ArmFlags = RuntimeInformation.ProcessArchitecture is
            Architecture.Arm or Architecture.Armv6 or Architecture.Arm64 or Architecture.Ppc64le;

        private static readonly int ODirectory = ArmFlags ? 0x4000 : 0x10000, ONofollow = ArmFlags ? 0x8000 : 0x20000;

        private const int EPerm = 1, ENoEnt = 2, EIntr = 4, EAgain = 11, EAcces = 13, EBusy = 16, EExist = 17, EXDev = 18, ENotDir = 20,
                          EIsDir = 21, EInval = 22, ERange = 34, ENameTooLong = 36, ELoop = 40, ENoData = 61, ENotSup = 95;

        private static int Errno() => Marshal.GetLastPInvokeError();

        private static bool Regular(int mode) => (mode & 0xF000) == 0x8000;

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe int statx(int dirfd, byte[] path, int flags, uint mask, byte* record);

        [DllImport("libc", SetLastError = true)]
        private static extern int openat(int dirfd, byte[] path, int flags, uint mode);

        [DllImport("libc")]
        private static extern int close(int fd);

        [DllImport("libc", SetLastError = true)]
        private static extern int fcntl(int fd, int command);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe nint write(int fd, byte* buffer, nint count);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe nint read(int fd, byte* buffer, nint count);

        [DllImport("libc", SetLastError = true)]
        private static extern int mkdirat(int dirfd, byte[] path, uint mode);

        [DllImport("libc", SetLastError = true)]
        private static extern int fsync(int fd);

        [DllImport("libc", SetLastError = true)]
        private static extern int ftruncate(int fd, long length);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe int fstatfs(int fd, long* record);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe int poll(short* descriptors, nuint count, int timeout);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe nint readlinkat(int dirfd, byte[] path, byte* buffer, nint size);

        [DllImport("libc", SetLastError = true)]
        private static extern int faccessat(int dirfd, byte[] path, int mode, int flags);

        [DllImport("libc", SetLastError = true)]
        private static extern int fchown(int fd, uint owner, uint group);

        [DllImport("libc", SetLastError = true)]
        private static extern int fchmod(int fd, uint mode);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe nint flistxattr(int fd, byte* names, nint size);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe nint fgetxattr(int fd, byte[] name, byte* value, nint size);

        [DllImport("libc", SetLastError = true)]
        private static extern int fsetxattr(int fd, byte[] name, byte[] value, nint size, int flags);

        [DllImport("libc", SetLastError = true)]
        private static extern int fremovexattr(int fd, byte[] name);

        [DllImport("libc", SetLastError = true)]
        private static extern int renameat(int olddirfd, byte[] oldpath, int newdirfd, byte[] newpath);

        [DllImport("libc", SetLastError = true)]
        private static extern int linkat(int olddirfd, byte[] oldpath, int newdirfd, byte[] newpath, int flags);

        [DllImport("libc", SetLastError = true)]
        private static extern int renameat2(int olddirfd, byte[] oldpath, int newdirfd, byte[] newpath, uint flags);

        [DllImport("libc", SetLastError = true)]
        private static extern int unlinkat(int dirfd, byte[] path, int flags);

        [DllImport("libc")]
        private static extern uint geteuid();

        /// <summary>Whether a file made in the folder may be renamed over a file of the owner given:
        /// the folder takes new files, and unless it is sticky, or the process owns the file or the
        /// folder (or is root), a rename over another's file.</summary>
        private static bool MayReplace(int folder, uint owner)
        {
            if (faccessat(folder, Z("."u8), Write | Search, AtEaccess) != 0) return false;
            uint me = geteuid();
            return me == 0 || owner == me || !Stat(folder, [], AtEmptyPath, out int mode, out _, out uint folderOwner, out _) ||
                   (mode & Sticky) == 0 || folderOwner == me;
        }

        /// <summary>Gives the new file the extended attributes of the target (its access ACL among
        /// them) that are not already its own, and takes away an access ACL that the folder's default
        /// gave it where the target has none; whether it has them all. What the kernel takes from a
        /// file that is written (its capabilities, as it takes a set-user-ID bit) or keeps itself of
        /// its bytes (their measure and signature) is not carried over. A new file given an ACL is
        /// the owner's alone again until it takes the target's mode, which gives the ACL its mask.</summary>
        private static bool TakeAttributes(int target, int fresh)
        {
            byte[] names = Attribute(target, null);
            if (names == null) return Errno() == ENotSup;
            bool acl = false;
            for (int start = 0, end; start < names.Length; start = end + 1)
            {
                end = Array.IndexOf(names, (byte)0, start);
                if (end < 0) end = names.Length;
                byte[] name = names[start..end];
                if (name.Length == 0 || Array.Exists(Untaken, untaken => name.AsSpan().SequenceEqual(untaken))) continue;
                acl |= name.AsSpan().SequenceEqual(Acl);
                byte[] value = Attribute(target, name);
                if (value == null) return false;
                if (Attribute(fresh, name) is { } own && own.AsSpan().SequenceEqual(value)) continue;
                if (fsetxattr(fresh, Z(name), value, value.Length, 0) != 0) return false;
            }
            if (!acl && fremovexattr(fresh, Z(Acl)) != 0 && Errno() is not (ENoData or ENotSup)) return false;
            return fchmod(fresh, 0x180) == 0;
        }

        /// <summary>The value of the extended attribute of that name of the descriptor's file, or the
        /// names of all (each ended by a NUL) for none; null where it cannot be read, the error left
        /// for the caller.</summary>
        private static unsafe byte[] Attribute(int fd, byte[] name)
        {
            byte[] z = name == null ? null : Z(name);
            for (int tries = 0; tries < 4; tries++)
            {
                nint size = name == null ? flistxattr(fd, null, 0) : fgetxattr(fd, z, null, 0);
                if (size < 0) return null;
                byte[] value = new byte[size];
                fixed (byte* buffer = value) size = name == null ? flistxattr(fd, buffer, size) : fgetxattr(fd, z, buffer, size);
                if (size >= 0) return value[..(int)size];
                // One that grew between the two calls is read again.
                if (Errno() != ERange) return null;
            }
            return null;
        }

        private static readonly byte[] Acl = "system.posix_acl_access"u8.ToArray();

        private static readonly byte[][] Untaken =
            ["security.capability"u8.ToArray(), "security.ima"u8.ToArray(), "security.evm"u8.ToArray()];

        /// <summary>Gives the new file the owner and group given, where they are not already its own;
        /// whether it has them.</summary>
        private static bool GiveOwner(int fd, uint uid, uint gid)
        {
            if (!Stat(fd, [], AtEmptyPath, out _, out _, out uint own, out uint group)) return false;
            return own == uid && group == gid || fchown(fd, uid, gid) == 0;
        }

        /// <summary>The text of a file name's bytes: their UTF-8, each byte that is none of it as
        /// U+DC80 to U+DCFF.</summary>
        private static string TextOf(ReadOnlySpan<byte> bytes)
        {
            var name = new StringBuilder(bytes.Length);
            Span<char> chars = stackalloc char[256];
            while (!bytes.IsEmpty)
            {
                System.Text.Unicode.Utf8.ToUtf16(bytes, chars, out int read, out int written, replaceInvalidSequences: false);
                name.Append(chars[..written]);
                bytes = bytes[read..];
                if (read == 0 && !bytes.IsEmpty)
                {
                    name.Append((char)(0xDC00 + bytes[0]));
                    bytes = bytes[1..];
                }
            }
            return name.ToString();
        }
    }
}
