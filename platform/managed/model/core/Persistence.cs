using System;
using System.Collections;
using System.Collections.Concurrent;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Text;
using System.Threading;

namespace Zelkor.Zeduva
{
    /// <summary>A model object with work to do once a load has filled the whole graph, such as moving
    /// a counter past the identifiers that came back.</summary>
    internal interface IRestored
    {
        void Restored();
    }

    /// <summary>A model object with work to do once a load of a form of an earlier version has
    /// filled and restored the whole graph, where the model keeps what it held otherwise now (see
    /// <see cref="Persistence"/>).</summary>
    internal interface IUpgraded
    {
        void Upgraded();
    }

    /// <summary>A model object with work to do once a copy of a graph is filled, such as taking an
    /// identifier of its own.</summary>
    internal interface ICopied
    {
        void Copied();
    }

    /// <summary>A model object with an identifier that it draws when first asked ([Drawn]): a save
    /// has it drawn before it writes the object, so that what the save writes of it is what a read
    /// gives, and no read can change it.</summary>
    internal interface IDrawn
    {
        void Draw();
    }

    /// <summary>
    /// On a type: an object of the type stands on its own (a presentation, a slide, an image of the
    /// presentation), and whatever refers to it refers to it as a link, as a field that is a link
    /// does (see <see cref="Links"/>): a copy of what refers to it refers to it too, unless the copy
    /// takes the object along by another path, and then refers to the object's copy instead.
    /// </summary>
    [AttributeUsage(AttributeTargets.Class, Inherited = true)]
    internal sealed class SharedAttribute : Attribute { }

    /// <summary>
    /// The model's own saved form of an object graph: the objects' instance fields ([NonSerialized]
    /// ones left out), found by reflection and named as <see cref="Layout"/> tells (by names that stay
    /// as the code changes, never by a compiler's or the runtime's own), written through the write of
    /// each type's fields that the build writes (see <see cref="FieldWrites"/>) and read back by
    /// reflection, so that a model type is kept with no code of its own but the partial modifier the
    /// build writes into. Each object is written once and referred to by its number afterwards; an
    /// object's fields come after all the objects before it, so cycles cost nothing and nesting
    /// costs no stack. Lists, hash sets and dictionaries are written as their items and come back
    /// with their default comparers; arrays, strings, enumerations, primitives, DateTime, TimeSpan,
    /// Guid, decimal and structs by value. Delegates, streams, handle types, Type objects, pointers,
    /// anything else of the framework, and model objects that hold a delegate are written as null
    /// (their owners build them again on first use). Reading makes only types of the model's
    /// namespaces in this assembly and the framework types named in <see cref="Framework"/>, runs no
    /// constructor of a model type, and refuses anything else, and any damaged or truncated input,
    /// with an InvalidDataException.
    /// The mark names the form's version (<see cref="Version"/>), raised with each change of the
    /// saved fields, which the build holds to its lists of them (forms/model-N.txt); a load reads a
    /// form of this version or any earlier one (see <see cref="Reader"/>), and refuses a newer one as
    /// such. The SHA-256 of what follows the mark's NUL closes the form, so that a form whose bytes
    /// changed in any way is refused before it is read.
    /// </summary>
    internal static partial class Persistence
    {
        /// <summary>What every saved form begins with: the saved mark and a NUL, which no marker text
        /// has, then "model ", the number of the form's version and a line feed.</summary>
        private static readonly byte[] Base = Encoding.ASCII.GetBytes(Presentation.SavedMark + "\0"),
                                        Prefix = Encoding.ASCII.GetBytes(Presentation.SavedMark + "\0model ");

        /// <summary>The mark of the form this version writes.</summary>
        private static readonly byte[] Mark = Encoding.ASCII.GetBytes(Presentation.SavedMark + "\0model " + Version + "\n");

        /// <summary>The version of the form that the bytes begin with the mark of, and the mark's
        /// length; 0 for bytes that begin with no mark, or with one that names no version ("model 0",
        /// "model 03", a number that no line feed ends).</summary>
        private static int VersionOf(ReadOnlySpan<byte> data, out int markLength)
        {
            markLength = 0;
            if (!data.StartsWith(Prefix)) return 0;
            long version = 0;
            int at = Prefix.Length;
            for (; at < data.Length && at < Prefix.Length + 9 && data[at] >= '0' && data[at] <= '9'; at++) version = version * 10 + (data[at] - '0');
            if (at == Prefix.Length || at >= data.Length || data[at] != '\n' || data[Prefix.Length] == '0') return 0;
            markLength = at + 1;
            return (int)version;
        }

        /// <summary>Where the checksum's input begins: after the NUL of the mark, so that it holds the
        /// version too, from the second form on (the first form's began after the whole mark). Every
        /// later version keeps this, so that a load tells a form of a newer version from a damaged one.</summary>
        private static int SumFrom(int version, int markLength) => version >= 2 ? Base.Length : markLength;

        /// <summary>The framework types that a saved graph may name, besides the model's own (the
        /// build that writes the saved fields' writes knows the same list: savedforms/FieldWrites.cs).</summary>
        private static readonly Type[] Framework =
        {
            typeof(object), typeof(bool), typeof(char), typeof(sbyte), typeof(byte), typeof(short), typeof(ushort),
            typeof(int), typeof(uint), typeof(long), typeof(ulong), typeof(float), typeof(double), typeof(decimal),
            typeof(string), typeof(DateTime), typeof(TimeSpan), typeof(Guid), typeof(Nullable<>),
            typeof(KeyValuePair<,>), typeof(List<>), typeof(HashSet<>), typeof(Dictionary<,>),
            typeof(Point), typeof(PointF), typeof(Size), typeof(SizeF), typeof(Rectangle), typeof(RectangleF), typeof(Color),
        };

        private static readonly Dictionary<string, Type> FrameworkNames = Framework.ToDictionary(type => type.FullName);

        /// <summary>The model type or framework type of the list that a saved form names, or null.
        /// A model type is looked up by its name alone, so that a save or load loads no type of the
        /// assembly that it does not meet.</summary>
        private static Type TypeNamed(string name)
        {
            if (FrameworkNames.TryGetValue(name, out Type known) || ModelNames.TryGetValue(name, out known)) return known;
            try
            {
                known = typeof(Persistence).Assembly.GetType(name, false);
            }
            catch (ArgumentException)
            {
                return null;
            }
            return known != null && known.FullName == name && !known.HasElementType && !known.IsConstructedGenericType &&
                   ModelType(known) ? known : null;
        }

        /// <summary>The model types (generic ones as their definitions) that the process made a form
        /// for or that the type of such a form is made of, by full name: what a lookup by name
        /// finds, found without the runtime's parse of the name, whose first use costs a fresh
        /// process milliseconds.</summary>
        private static readonly ConcurrentDictionary<string, Type> ModelNames = new ConcurrentDictionary<string, Type>();

        /// <summary>Whether the type (an array's or a generic type's by its element or definition)
        /// lies in one of the model's namespaces, Zelkor.Zeduva and those under it. Told by its
        /// full name: the first read of a type's namespace in a process costs milliseconds, which
        /// the full name, which the runtime gives from its own tables, does not.</summary>
        internal static bool ModelType(Type type)
        {
            while (type.HasElementType) type = type.GetElementType();
            if (type.IsConstructedGenericType) type = type.GetGenericTypeDefinition();
            return type.FullName?.StartsWith("Zelkor.Zeduva.", StringComparison.Ordinal) == true;
        }

        private static readonly ConcurrentDictionary<Type, Form> Forms = new ConcurrentDictionary<Type, Form>();

        // The tags of a slot whose declared type is a reference type.
        private const byte Null = 0, Ref = 1, New = 2, Text = 3, Boxed = 4;

        /// <summary>The deepest nesting of type names and boxed values that a load accepts.</summary>
        private const int MaxDepth = 64;

        /// <summary>The length of the checksum that closes the form.</summary>
        private const int SumLength = FormChecksum.Length;

        /// <summary>How many objects a save or load writes or reads between two calls of its poll,
        /// through which the caller may stop it (a slide is a few dozen objects).</summary>
        private const int PollEvery = 256;

        /// <summary>Whether the bytes are a saved form, whole or not: they begin with the saved mark
        /// and its NUL, which no other bytes the model reads or writes do (its exports' marks go on
        /// with a space), so that bytes whose version or mark changed are refused as damaged, not as
        /// bytes of another kind.</summary>
        internal static bool IsSaved(byte[] data) => data.AsSpan().StartsWith(Base);

        /// <summary>The saved form of the graph that the root reaches, whose first byte after the mark
        /// is the caller's kind of graph (a deck's says the format it was saved as). What to leave out
        /// is decided in the first writing: a part made on read as it was made is left out, unless
        /// the graph reaches it, or an object it owns, by another way too. Where such a way comes
        /// only after the part's field was written, the graph is written once more, with what the
        /// first writing kept, so a save writes the graph at most twice whatever it holds. By
        /// reflection, each object's fields are read one by one and written as the build's writes
        /// (see <see cref="FieldWrites"/>) write them: the reference the tests hold those to.</summary>
        internal static byte[] Save(object root, byte kind = 0, Action poll = null, bool byReflection = false)
        {
            var buffer = new Blocks();
            var check = new MadeOnRead.Check(root);
            var kept = new HashSet<object>(ReferenceEqualityComparer.Instance);
            for (bool decided = false; ; decided = true)
            {
                buffer.Clear();
                buffer.Write(Mark);
                buffer.WriteByte(kind);
                var writer = new Writer(new BinaryWriter(buffer), poll, check, kept, decided, root, byReflection);
                writer.Graph(root);
                if (!writer.KeptLate)
                {
                    writer.LeftOutWhole();
                    break;
                }
                if (decided) throw new InvalidOperationException("A save wrote a part made on read that it had left out.");
            }
            byte[] form = buffer.ToArray(SumLength, out int length);
            int from = SumFrom(Version, Mark.Length);
            FormChecksum.Compute(form.AsSpan(from, length - from), form.AsSpan(length));
            return form;
        }

        /// <summary>What a save (and an HTML export) writes to: blocks small enough for the collector
        /// to take as any small object, so that a save of a large deck allocates nothing large but
        /// its result (a buffer that doubles would allocate three times that, in the large object
        /// heap, each of whose allocations brings a full collection nearer).</summary>
        internal sealed class Blocks : Stream
        {
            private const int Size = 64 * 1024;
            private readonly List<byte[]> blocks;
            /// <summary>The block being written (its number and itself) and how much of it is.</summary>
            private int current, used;
            private byte[] block;

            internal Blocks() => blocks = new List<byte[]> { (block = new byte[Size]) };

            private long Written => (long)current * Size + used;

            internal void Clear() => (current, used, block) = (0, 0, blocks[0]);

            public override void Write(ReadOnlySpan<byte> data)
            {
                while (data.Length > 0)
                {
                    if (used == Size) Next();
                    int count = Math.Min(Size - used, data.Length);
                    data[..count].CopyTo(block.AsSpan(used));
                    used += count;
                    data = data[count..];
                }
            }

            public override void Write(byte[] buffer, int offset, int count) => Write(buffer.AsSpan(offset, count));

            public override void WriteByte(byte value)
            {
                byte[] at = block;
                if ((uint)used < (uint)at.Length) at[used++] = value;
                else
                {
                    Next();
                    block[used++] = value;
                }
            }

            private void Next()
            {
                if (++current == blocks.Count) blocks.Add(new byte[Size]);
                block = blocks[current];
                used = 0;
            }

            /// <summary>Writes what was written into the stream, a block at a time.</summary>
            internal void WriteTo(Stream stream)
            {
                for (int i = 0; i <= current; i++) stream.Write(blocks[i], 0, i < current ? Size : used);
            }

            /// <summary>What was written, with `room` bytes more after it; its length.</summary>
            internal byte[] ToArray(int room, out int length)
            {
                length = checked((int)Written);
                var all = new byte[checked(length + room)];
                for (int i = 0; i <= current; i++)
                    blocks[i].AsSpan(0, i < current ? Size : used).CopyTo(all.AsSpan(i * Size));
                return all;
            }

            public override bool CanRead => false;
            public override bool CanSeek => false;
            public override bool CanWrite => true;
            public override long Length => Written;
            public override long Position { get => Written; set => throw new NotSupportedException(); }
            public override void Flush() { }
            public override int Read(byte[] buffer, int offset, int count) => throw new NotSupportedException();
            public override long Seek(long offset, SeekOrigin origin) => throw new NotSupportedException();
            public override void SetLength(long value) => throw new NotSupportedException();
        }

        /// <summary>
        /// What a save would write of a part made on read, compared by <see cref="Same"/>: the bytes
        /// of its own objects' values, and the objects outside it that they name, in order.
        /// </summary>
        internal sealed partial class Print
        {
            private byte[] written;
            /// <summary>The objects named, the first on its own (most parts name one: their holder).</summary>
            private object first;
            private object[] more;
            /// <summary>Whether the print is taken; one that is not stands for a part made on read
            /// since the last change began, which is still as made (see <see cref="MadeOnRead"/>).</summary>
            internal bool Taken;
            /// <summary>The count of changes (see <see cref="Zelkor.WrpGen.Interop.Changes"/>) when the
            /// part was made or last found as made.</summary>
            internal long Verified;
            /// <summary>What the part owned when it was last found as made (itself, its objects and
            /// those of the parts made on read under it), or null: a save at the same count checks
            /// each of them as it would after a walk, since a change before that count may have
            /// named one from outside the part.</summary>
            internal object[] Owned;
            /// <summary>Whether a change was called on the part itself, or a setter landed in it,
            /// since it was last found as made (see <see cref="MadeOnRead"/>): the print, taken
            /// before that change ran, is then compared whatever the count says.</summary>
            internal bool Entered;
            /// <summary>The numbers of the writings that last left the part out whole, and wrote it.</summary>
            internal long LeftOutIn, WrittenIn;
            /// <summary>The count of changes at which a save left the part out and wrote none of the
            /// objects it owns, or -1, and the number of the root that save wrote the graph of: a save
            /// of that root at that count writes the same graph, which names the part only as a
            /// whole, so its objects are not looked up one by one.</summary>
            internal long Whole = -1, WholeOf;

            /// <summary>A print still to be taken.</summary>
            internal Print() { }

            internal Print(ReadOnlySpan<byte> written, List<object> links)
            {
                this.written = written.ToArray();
                first = links.Count > 0 ? links[0] : null;
                if (links.Count > 1)
                {
                    more = new object[links.Count - 1];
                    links.CopyTo(1, more, 0, more.Length);
                }
                Taken = true;
            }

            /// <summary>Takes what another print of the part says (one taken now).</summary>
            internal void TakeFrom(Print now)
            {
                written = now.written;
                first = now.first;
                more = now.more;
                Taken = true;
            }

            /// <summary>How many bytes the print wrote (0 for one not taken).</summary>
            internal int Length => written?.Length ?? 0;

            /// <summary>Whether a print being taken says what this one does.</summary>
            internal bool Same(ReadOnlySpan<byte> bytes, List<object> links)
            {
                if (written == null || links.Count != (first == null ? 0 : 1 + (more?.Length ?? 0)) || !bytes.SequenceEqual(written))
                    return false;
                for (int i = 0; i < links.Count; i++)
                    if (!ReferenceEquals(links[i], i == 0 ? first : more[i - 1])) return false;
                return true;
            }
        }

        /// <summary>The buffers of the prints being taken on this thread (a print takes the prints
        /// of the parts made on read under its part as it goes).</summary>
        [ThreadStatic] private static Stack<Writer> printWriters;

        /// <summary>The print of a part made on read (see <see cref="MadeOnRead"/>): its objects
        /// written as a save writes them, up to the objects outside it, which it names. A part made
        /// on read that a field of it holds and that no save found changed is left unsaid, and put
        /// in `under`, for the caller to check; the part's own objects are put in `owned`. A whole
        /// print takes such parts as the part's own.</summary>
        internal static Print PrintOf(object part, List<object> owned, List<object> under, bool whole = false) =>
            Printed(part, owned, under, whole, null, out _);

        /// <summary>Whether the part's print (see <see cref="PrintOf"/>) is the one given, told
        /// with no print kept.</summary>
        internal static bool PrintIs(object part, Print print, List<object> owned = null, List<object> under = null, bool whole = false)
        {
            Printed(part, owned, under, whole, print, out bool same);
            return same;
        }

        /// <summary>Takes the part's print: compared with `than` where given (and then not kept:
        /// null), else kept.</summary>
        private static Print Printed(object part, List<object> owned, List<object> under, bool whole, Print than, out bool same)
        {
            var writers = printWriters ??= new Stack<Writer>();
            var writer = writers.Count > 0 ? writers.Pop() : new Writer();
            try
            {
                // A print compared stops once it is longer than the one it is compared with, which
                // it cannot then be the same as (a collection made empty and filled since, say).
                writer.Begin(part, owned, under, whole, than?.Length ?? -1);
                writer.Graph(part);
                same = than != null && !writer.Cut && than.Same(writer.Written, writer.Links);
                return than == null ? new Print(writer.Written, writer.Links) : null;
            }
            finally
            {
                if (writer.End()) writers.Push(writer);
            }
        }

        /// <summary>Whether the bytes are a beginning of the saved mark that ends before its NUL
        /// (bytes that go on past it are a saved form, see <see cref="IsSaved"/>).</summary>
        internal static bool CutInMark(byte[] data) => data.Length < Base.Length && Base.AsSpan().StartsWith(data);

        /// <summary>Whether the bytes end inside the mark of a form: after "model " and the digits of
        /// its number, if any, before its line feed.</summary>
        private static bool EndsInMark(ReadOnlySpan<byte> data)
        {
            if (data.Length < Prefix.Length) return Prefix.AsSpan().StartsWith(data);
            if (!data.StartsWith(Prefix)) return false;
            for (int at = Prefix.Length; at < data.Length; at++)
                if (data[at] < '0' || data[at] > '9') return false;
            return true;
        }

        /// <summary>Where a saved form that this version wrote holds its kind of graph.</summary>
        internal static int KindOffset => Mark.Length;

        /// <summary>The kind of graph that a whole saved form holds, and the version and mark length
        /// of its form. A form whose mark names no version, or whose checksum does not match what it
        /// holds, is refused as damaged; a whole one of a newer version than this one reads, as such.</summary>
        internal static byte Verify(byte[] data) => Verify(data, out _, out _);

        private static byte Verify(byte[] data, out int version, out int markLength)
        {
            version = VersionOf(data, out markLength);
            if (version == 0)
                throw Damaged(!data.AsSpan().StartsWith(Base) ? "it does not begin with the saved mark"
                              : EndsInMark(data) ? "it ends too early" : "its mark names no version of its form");
            int from = SumFrom(version, markLength), length = data.Length - from - SumLength;
            if (length < markLength - from) throw Damaged("it ends too early");
            Span<byte> sum = stackalloc byte[SumLength];
            FormChecksum.Compute(data.AsSpan(from, length), sum);
            if (!sum.SequenceEqual(data.AsSpan(from + length)))
                throw Damaged("its checksum does not match what it holds");
            if (version > Version)
                throw new InvalidDataException($"The presentation was saved by a newer version of the model (its form is model {version}; " +
                                               $"this version reads forms up to model {Version}).");
            if (from + length == markLength) throw Damaged("it ends too early");
            return data[markLength];
        }

        /// <summary>Fills the root (the first object of the saved graph, which must be of its type) and
        /// the objects it reaches from the saved form (of this version or an earlier one), then lets
        /// each loaded object restore itself, the root first, then the others in the order they were
        /// read. The kind of graph that the form holds.</summary>
        internal static byte Load(byte[] data, object root, Action poll = null)
        {
            byte kind = Verify(data, out int version, out int markLength);
            int end = data.Length - SumLength;
            List<object> objects;
            try
            {
                var input = new MemoryStream(data, markLength + 1, end - markLength - 1, false);
                objects = new Reader(new BinaryReader(input), root, poll, version, data, markLength + 1).Graph();
            }
            catch (EndOfStreamException)
            {
                throw Damaged("it ends too early");
            }
            catch (Exception e) when (e is not InvalidDataException and not OperationCanceledException)
            {
                throw new InvalidDataException("The saved presentation is damaged: " + e.Message, e);
            }
            foreach (var restored in objects.OfType<IRestored>()) restored.Restored();
            Reach.Loaded(root);
            HeldAlso.Loaded(objects);
            if (version < Version)
                foreach (var upgraded in objects.OfType<IUpgraded>()) upgraded.Upgraded();
            // A deck of a form before clips were let go with their last user kept what its user
            // removed: it lets go of the clips that nothing in it uses.
            if (version < ClipsLetGo && root is Presentation deck) MediaUses.KeepUsed(deck);
            return kind;
        }

        /// <summary>The first form whose decks let go of a clip once nothing in them uses it.</summary>
        private const int ClipsLetGo = 3;

        internal static InvalidDataException Damaged(string reason) =>
            new InvalidDataException("The saved presentation is damaged: " + reason + ".");

        internal enum Kind { Scalar, Nullable, Struct, Array, List, Set, Map, Fields }

        /// <summary>How values of one type are written: their kind, item types, fields, and whether they
        /// are kept at all. What only a load (the fields by name) or only a copy needs is made on its
        /// first use, so that a save pays for neither.</summary>
        internal sealed class Form
        {
            internal Type Type;
            internal Kind Kind;
            internal bool Kept;
            internal Type Key, Item;
            internal MethodInfo Add;
            internal FieldInfo[] Fields = Array.Empty<FieldInfo>();
            private CopyForm copy;

            private Layout saved;
            private KnownNames known;
            private Form baseItemForm;

            /// <summary>The type's saved fields as this version names them, and what a form states of them first.</summary>
            internal Layout Saved => saved ?? LazyInitializer.EnsureInitialized(ref saved, () => Layout.Of(this));

            private SavedEntry[] entries;

            /// <summary>Where a load of a form of this version puts each field of the type, found
            /// once: the form names them as <see cref="Saved"/> does.</summary>
            internal SavedEntry[] Entries() => entries ?? LazyInitializer.EnsureInitialized(ref entries, () => Reader.EntriesOf(Type, this));

            /// <summary>What a load knows of the type's fields by name.</summary>
            internal KnownNames Known => known ?? LazyInitializer.EnsureInitialized(ref known, () => KnownNames.Of(this));

            /// <summary>For a model class over List&lt;T&gt;: the form of its items' declared type.</summary>
            internal Form BaseItemForm => baseItemForm ??= DeclaredForm(BaseList(Type).GetGenericArguments()[0]);
            /// <summary>By field: whether it is a link (see <see cref="Links"/>), and whether it holds a part made on read
            /// (see <see cref="MadeOnReadAttribute"/>).</summary>
            internal bool[] LinkFields = Array.Empty<bool>(), OnReadFields = Array.Empty<bool>();
            /// <summary>By field: whether its declared type is a value type (a null in any other is
            /// written as null with no form of the type).</summary>
            internal bool[] ValueFields = Array.Empty<bool>();
            internal bool AnyOnRead;
            /// <summary>Whether a part of the type was ever made on read (see <see cref="MadeOnRead"/>).</summary>
            internal volatile bool MadeOnRead;
            /// <summary>By field: whether it is an identifier drawn when asked ([Drawn]), which a print leaves out.</summary>
            internal bool[] DrawnFields = Array.Empty<bool>();
            internal bool AnyDrawn;
            /// <summary>Whether a copy keeps an object of the type that it reaches (see <see cref="SharedAttribute"/>).</summary>
            internal bool Shared;
            /// <summary>What every look into an object of the type reads of it (a copy, the walk of
            /// what it holds, see <see cref="FieldWalk"/>, and a look for the parts it holds), made on
            /// its first look (see <see cref="Intake.Looked"/>): the saved fields that can hold an
            /// object of the model, a compiled read of them all (compiled on its first use), whether
            /// each is a link; and what the type's objects are to a look (one of
            /// <see cref="Intake.AsContent"/> and its kin).</summary>
            internal FieldInfo[] LookedFields;
            internal Action<object, object[]> LookedRead => lookedRead ??= Intake.ReadAll(Type, LookedFields);
            private Action<object, object[]> lookedRead;
            internal bool[] LookedLinks;
            /// <summary>Made with the look's: the saved fields declared as an image, a video or an
            /// audio clip, with a compiled read of them all (compiled on its first use); by looked field, whether a change can give it another part of the model
            /// (it is no link, and not set once as the object is made); those fields, and a compiled
            /// test of whether an object holds anything in one of them (compiled on its first use).</summary>
            internal FieldInfo[] ClipFields = Array.Empty<FieldInfo>();
            internal Action<object, object[]> ClipRead => clipRead ??= Intake.ReadAll(Type, ClipFields);
            private Action<object, object[]> clipRead;
            internal bool[] LookedParts = Array.Empty<bool>();
            internal FieldInfo[] PartFields = Array.Empty<FieldInfo>();
            internal bool HoldsParts => PartFields.Length > 0;
            internal Func<object, bool> HoldsPart => holdsPart ??= Intake.AnyHeld(Type, PartFields);
            private Func<object, bool> holdsPart;
            /// <summary>For a collection: whether its items (or keys) can hold an object of the model.</summary>
            internal bool LookedItems;
            internal volatile byte Looked;
            /// <summary>For the model's climb from an object to what holds it: by class of object
            /// held, the readers of the fields that can hold one (see Owners.Holds).</summary>
            internal volatile (Type Held, Func<object, object>[] Fields)[] Holding = Array.Empty<(Type, Func<object, object>[])>();
            /// <summary>Whether values of the type hold no references (a copy takes them as they are).</summary>
            internal bool Flat => Copy.Flat;
            /// <summary>The fields a save leaves out, which a copy leaves at their default. (What a
            /// copy looks into is what every look into an object reads: <see cref="LookedFields"/>.)</summary>
            internal FieldInfo[] Dropped => Copy.Dropped;

            private CopyForm Copy => copy ?? LazyInitializer.EnsureInitialized(ref copy, () => new CopyForm(this));

            private Action<Writer, Form, object, int, bool> write;

            /// <summary>Writes the fields of an object (see <see cref="Writer.Body"/>) or a boxed
            /// struct of the type in one call, each scalar as it is read, unboxed: the build's write
            /// of the type (see <see cref="FieldWrites"/>), found on first use, given the form's
            /// first field and <see cref="Overriding"/>.</summary>
            internal Action<Writer, Form, object, int, bool> Write => write ??= BuildWrite(this);

            /// <summary>Whether the type overrides an auto-property whose field the build's write
            /// reads, which the write then reads by its accessor rather than through the property.</summary>
            internal bool Overriding;

            /// <summary>Whether the type is a value type, and its type code (a scalar's).</summary>
            internal bool IsValue;
            internal TypeCode Code;

            private Form[] fieldForms;
            private Form itemForm, keyForm;

            /// <summary>The form of a field's declared type, found when a value other than null is
            /// first written in the field (a field of a part's class that is never set, or holds a
            /// part made on read as it was made, needs none), and of the items' and keys' (found on
            /// first use, once every form they lead to can be made); <see cref="NoValueIsOf"/> for an
            /// interface or an abstract class.</summary>
            internal Form FieldForm(int index)
            {
                var forms = fieldForms ??= new Form[Fields.Length];
                return forms[index] ??= DeclaredForm(Fields[index].FieldType);
            }

            internal Form ItemForm => itemForm ??= DeclaredForm(Item);
            internal Form KeyForm => keyForm ??= DeclaredForm(Key);
        }

        /// <summary>The build's write of the fields of the form's type (see <see cref="FieldWrites"/>),
        /// which names the form's fields in their order. The build writes one for every type a save
        /// keeps, and fails where it cannot: a type it wrote none of, or whose write names other
        /// fields (a field of the framework's that is not as the build knows it, say), is a fault.</summary>
        internal static Action<Writer, Form, object, int, bool> BuildWrite(Form form)
        {
            Type type = form.Type;
            if (FieldWrites.Of(type, out string fields, out bool overriding) is not { } write)
                throw new InvalidOperationException($"The build wrote no write of the saved fields of {type}, which a save keeps.");
            if (!Names(fields, form))
                throw new InvalidOperationException($"The build's write of the saved fields of {type} writes {(fields.Length > 0 ? fields : "none")}, " +
                                                    $"but its saved form holds {(form.Saved.Joined.Length > 0 ? form.Saved.Joined : "none")}.");
            form.Overriding = overriding;
            return write;
        }

        /// <summary>Whether the names ("Type.field,...") are those the form gives the type's fields
        /// (see <see cref="Layout.Of"/>), told without making them.</summary>
        private static bool Names(string names, Form form)
        {
            ReadOnlySpan<char> rest = names;
            bool first = true;
            if (SurrogateOf(form.Type) is { } surrogate)
            {
                for (int i = 0; i < surrogate.Written; i++)
                    if (!Next(ref rest, ref first, surrogate.Parts[i], "", "")) return false;
                return rest.IsEmpty;
            }
            bool list = false;
            foreach (FieldInfo field in form.Fields)
            {
                Type declaring = field.DeclaringType;
                if (declaring.Assembly == typeof(Persistence).Assembly)
                {
                    if (!Next(ref rest, ref first, declaring.Name, ".", Unmangled(field.Name))) return false;
                    continue;
                }
                Type framework = Definition(declaring);
                string name = framework == typeof(List<>) ? ListItems : framework == typeof(Collection<>) ? CollectionItems
                    : framework == typeof(ReadOnlyCollection<>) ? ReadOnlyCollectionItems : null;
                if (name == null) return false;
                if (name == ListItems && list) continue;
                list |= name == ListItems;
                if (!Next(ref rest, ref first, name, "", "")) return false;
            }
            return rest.IsEmpty;

            static bool Next(ref ReadOnlySpan<char> rest, ref bool first, string a, string b, string c)
            {
                if (!first && !Took(ref rest, ",")) return false;
                first = false;
                return Took(ref rest, a) && Took(ref rest, b) && Took(ref rest, c);
            }

            static bool Took(ref ReadOnlySpan<char> rest, string part)
            {
                if (!rest.StartsWith(part)) return false;
                rest = rest.Slice(part.Length);
                return true;
            }
        }

        /// <summary>The List&lt;T&gt; that a model class derives from, or null.</summary>
        private static Type BaseList(Type type)
        {
            for (Type at = type; at != null; at = at.BaseType)
                if (at.IsGenericType && at.GetGenericTypeDefinition() == typeof(List<>)) return at;
            return null;
        }

        /// <summary>What a copy reads of a form besides what a save does.</summary>
        private sealed partial class CopyForm
        {
            internal readonly bool Flat;
            internal readonly FieldInfo[] Dropped = Array.Empty<FieldInfo>();

            internal CopyForm(Form form)
            {
                Type type = form.Type;
                Flat = form.Kind == Kind.Scalar ||
                       (form.Kind is Kind.Struct or Kind.Nullable && type.IsValueType &&
                        (form.Kind == Kind.Nullable ? FormOf(form.Item).Flat
                            : form.Fields.All(field => field.FieldType.IsValueType && FormOf(field.FieldType).Flat)));
                if (form.Kind == Kind.Fields && Nameable(type))
                    Dropped = AllFields(type).Except(form.Fields).Where(field => !field.FieldType.IsPointer).ToArray();
            }
        }

        /// <summary>The forms last found, by a hash of their type: a save looks up the form of each
        /// object it writes, and a look here is one compare where the dictionary's is a hash and a
        /// search. (Each slot is a form whole, written and read at once.)</summary>
        private static readonly Form[] RecentForms = new Form[512];

        internal static Form FormOf(Type type)
        {
            ref Form recent = ref RecentForms[RuntimeHelpers.GetHashCode(type) & (RecentForms.Length - 1)];
            Form form = Volatile.Read(ref recent);
            if (form != null && ReferenceEquals(form.Type, type)) return form;
            form = Forms.GetOrAdd(type, Make);
            Volatile.Write(ref recent, form);
            return form;
        }

        private static Form Make(Type type)
        {
            var form = new Form { Type = type, Kind = KindOf(type), IsValue = type.IsValueType, Code = Type.GetTypeCode(type) };
            bool nameable = Nameable(type);
            if (nameable) RememberNames(type);
            Type[] args = type.IsGenericType ? type.GetGenericArguments() : Type.EmptyTypes;
            switch (form.Kind)
            {
                case Kind.Array: form.Item = type.GetElementType(); break;
                case Kind.Nullable: case Kind.List: form.Item = args[0]; break;
                case Kind.Set: form.Item = args[0]; form.Add = type.GetMethod("Add", args); break;
                case Kind.Map: form.Key = args[0]; form.Item = args[1]; break;
                case Kind.Struct: case Kind.Fields: if (nameable) Describe(form, type); break;
            }
            form.Shared = type.IsDefined(typeof(SharedAttribute), true);
            // A container of values of a type that is not kept is not kept either (a slot of a value
            // type cannot hold null).
            form.Kept = nameable && !typeof(Delegate).IsAssignableFrom(type) && !typeof(Stream).IsAssignableFrom(type) &&
                        !form.Fields.Any(field => typeof(Delegate).IsAssignableFrom(field.FieldType)) &&
                        new[] { form.Key, form.Item }.All(item =>
                            item == null || !item.IsValueType || FormOf(item).Kept);
            return form;
        }

        /// <summary>Takes the model types that a saved form names for the type (itself or its generic
        /// definition, its items' and its type arguments') into <see cref="ModelNames"/>, where a
        /// load finds them: an interface or an abstract class that a list's items are declared as
        /// has no form of its own.</summary>
        private static void RememberNames(Type type)
        {
            while (type.HasElementType) type = type.GetElementType();
            if (type.IsConstructedGenericType)
            {
                foreach (Type argument in type.GetGenericArguments()) RememberNames(argument);
                type = type.GetGenericTypeDefinition();
            }
            if (type.Assembly == typeof(Persistence).Assembly) ModelNames.TryAdd(type.FullName, type);
        }

        /// <summary>What a slot declared as an interface or an abstract class (a shape collection's
        /// items, a format's fill) is declared as: a form of no type, so that each value in it is
        /// written in the form of its own class. The form of such a type would never be used, and
        /// making it costs a fresh process what making a form costs, for each such type met.</summary>
        private static readonly Form NoValueIsOf = new Form();

        private static Form DeclaredForm(Type type) => type.IsInterface || type.IsAbstract ? NoValueIsOf : FormOf(type);

        private static Kind KindOf(Type type)
        {
            if (type.IsEnum || type.IsPrimitive || type == typeof(string) || type == typeof(decimal) ||
                type == typeof(DateTime) || type == typeof(TimeSpan) || type == typeof(Guid))
                return Kind.Scalar;
            if (type.IsArray) return Kind.Array;
            Type definition = type.IsGenericType ? type.GetGenericTypeDefinition() : null;
            if (definition == typeof(Nullable<>)) return Kind.Nullable;
            if (definition == typeof(List<>)) return Kind.List;
            if (definition == typeof(HashSet<>)) return Kind.Set;
            if (definition == typeof(Dictionary<,>)) return Kind.Map;
            return type.IsValueType ? Kind.Struct : Kind.Fields;
        }

        /// <summary>The instance fields of the type and its base classes that a saved form holds (not
        /// those marked [NonSerialized], nor pointers and values of types that are not kept), each
        /// with its marks.</summary>
        private static void Describe(Form form, Type type)
        {
            form.Fields = AllFields(type).Where(Saved).ToArray();
            form.LinkFields = new bool[form.Fields.Length];
            form.OnReadFields = new bool[form.Fields.Length];
            form.DrawnFields = new bool[form.Fields.Length];
            form.ValueFields = new bool[form.Fields.Length];
            for (int i = 0; i < form.Fields.Length; i++)
            {
                form.ValueFields[i] = form.Fields[i].FieldType.IsValueType;
                form.LinkFields[i] = Links.Of(form.Fields[i]);
                form.AnyOnRead |= form.OnReadFields[i] = form.Fields[i].IsDefined(typeof(MadeOnReadAttribute), false);
                form.AnyDrawn |= form.DrawnFields[i] = form.Fields[i].IsDefined(typeof(DrawnAttribute), false);
            }
        }

        private static bool Saved(FieldInfo field) =>
#pragma warning disable SYSLIB0050 // the metadata flag of [NonSerialized], read without reading the attributes
            (field.Attributes & FieldAttributes.NotSerialized) == 0 && !field.FieldType.IsPointer &&
#pragma warning restore SYSLIB0050
            (!field.FieldType.IsValueType || FormOf(field.FieldType).Kept);

        private const BindingFlags Declared =
            BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly;

        internal static IEnumerable<FieldInfo> AllFields(Type type)
        {
            for (Type at = type; at != null; at = at.BaseType)
                foreach (FieldInfo field in at.GetFields(Declared)) yield return field;
        }

        /// <summary>Whether a saved form can name the type: a model type, a framework type of the list,
        /// an array or generic type made of those.</summary>
        private static bool Nameable(Type type)
        {
            if (type.IsArray) return type.IsSZArray && Nameable(type.GetElementType());
            if (type.IsGenericType && !type.IsGenericTypeDefinition)
                return Nameable(type.GetGenericTypeDefinition()) && type.GetGenericArguments().All(Nameable);
            return type.FullName != null && (type.Assembly == typeof(Persistence).Assembly
                ? !type.HasElementType && ModelType(type)
                : FrameworkNames.TryGetValue(type.FullName, out Type known) && known == type);
        }

        /// <summary>
        /// The objects a writing met, numbered in the order met, with an identity table from each
        /// object to its number: open addressing over the objects' own hash codes, whose slots hold
        /// numbers. Of the model's own, not the framework's shared generic table, so that the ahead-of-
        /// time code of a first large save runs without the runtime's lookups of generic types, and
        /// smaller: a slot is four bytes, and the table is never more than half full.
        /// </summary>
        private sealed partial class Numbered
        {
            private object[] objects = new object[16];
            /// <summary>By slot, one more than the number of the object there; 0 for none. A power
            /// of two long.</summary>
            private int[] slots = new int[32];

            internal int Count { get; private set; }

            internal object this[int number] => objects[number];

            /// <summary>The object's number, or -1 for one not met.</summary>
            internal int NumberOf(object value)
            {
                int mask = slots.Length - 1;
                for (int at = RuntimeHelpers.GetHashCode(value) & mask; ; at = (at + 1) & mask)
                {
                    int slot = slots[at];
                    if (slot == 0) return -1;
                    if (ReferenceEquals(objects[slot - 1], value)) return slot - 1;
                }
            }

            internal bool Has(object value) => NumberOf(value) >= 0;

            /// <summary>Numbers an object not met yet.</summary>
            internal void Add(object value)
            {
                if (Count == objects.Length) Array.Resize(ref objects, Count * 2);
                objects[Count] = value;
                if (2 * (Count + 1) > slots.Length)
                {
                    slots = new int[slots.Length * 2];
                    for (int number = 0; number < Count; number++) Place(number);
                }
                Place(Count++);
            }

            private void Place(int number)
            {
                int mask = slots.Length - 1;
                int at = RuntimeHelpers.GetHashCode(objects[number]) & mask;
                while (slots[at] != 0) at = (at + 1) & mask;
                slots[at] = number + 1;
            }

            internal void Clear()
            {
                Array.Clear(objects, 0, Count);
                Array.Clear(slots);
                Count = 0;
            }
        }

        /// <summary>
        /// Writes a graph: the root's slot, then the fields (or items) of every object in the order the
        /// objects were first met. A slot of a value type holds the value; one of a reference type holds
        /// a tag, then a string, a boxed value, a reference to an object met before, or the type of a new
        /// object (and an array's length). A type is written in full where it first occurs, by its
        /// number afterwards; the first occurrence of a type with fields lists their names. A part made on
        /// read that is as it was made (see <see cref="MadeOnRead"/>) is written as null in the field
        /// that holds it, unless the graph reaches it, or an object it owns, by another way too. A link
        /// (a [Shared] field, or an object of a [Shared] type) to an object the deck no longer holds
        /// (see <see cref="Holding"/>) is written as null, so what was removed is not written.
        /// The same writer takes the print of a part made on read: it then writes only the part's own
        /// objects, each object outside it as the number of a link, and types by their handles.
        /// </summary>
        internal sealed class Writer
        {
            /// <summary>The tag of a link to an object outside a printed part.</summary>
            private const byte Link = 5;

            private readonly BinaryWriter output;
            /// <summary>Whether the writer reads each field by reflection rather than through the
            /// build's writes (see <see cref="Save"/>).</summary>
            private readonly bool byReflection;
            /// <summary>Where the fields' writes (see <see cref="FieldWrites"/>) write scalars.</summary>
            internal BinaryWriter Output => output;
            /// <summary>Whether the writer takes a print, not a save.</summary>
            internal bool Printing => printed != null;
            /// <summary>The objects met, by number.</summary>
            private readonly Numbered objects = new Numbered();
            private readonly Dictionary<Type, int> types = new Dictionary<Type, int>();
            private readonly Action poll;
            private readonly MadeOnRead.Check check;
            /// <summary>The parts made on read that are written all the same.</summary>
            private readonly HashSet<object> kept;
            /// <summary>Whether the parts to leave out are known (all but those kept).</summary>
            private readonly bool decided;
            /// <summary>The parts left out whose objects are looked up one by one, with what each
            /// owns (null once it is kept after all), in the order left out.</summary>
            private readonly List<(object Part, object[] Owned)> ownedBy = new List<(object, object[])>();
            /// <summary>The part a print is of, or null for a save.</summary>
            private object printed;
            private readonly Dictionary<object, int> links;
            /// <summary>What a print names outside its part, in the order first named.</summary>
            internal readonly List<object> Links;
            private List<object> owned, under;
            /// <summary>Whether a print takes the parts made on read under its part as its own.</summary>
            private bool whole;
            /// <summary>The buffer a print is written to.</summary>
            private readonly MemoryStream printBuffer;

            private static long writings;
            /// <summary>The number of this writing, which the prints of the parts it leaves out whole keep.</summary>
            private readonly long serial = Interlocked.Increment(ref writings);

            /// <summary>Whether a part left out turned out to be reached by another way, after its
            /// field was written: what was written is then no whole graph, and the part is kept.</summary>
            internal bool KeptLate { get; private set; }

            internal Writer(BinaryWriter output, Action poll, MadeOnRead.Check check, HashSet<object> kept, bool decided, object root,
                            bool byReflection = false)
            {
                this.output = output;
                this.byReflection = byReflection;
                this.poll = poll;
                this.check = check;
                this.kept = kept;
                this.decided = decided;
                places = new Places();
                deck = WhereIs(root);
            }

            /// <summary>Where the root of a save lies, and where each object lies that the save
            /// asked of (see <see cref="Decks.Where"/>).</summary>
            private readonly Place deck;
            private readonly Places places;

            /// <summary>Whether a save writes a link to the target: while the target lies where the
            /// root lies (or tells nothing), never out of the deck (see <see cref="Decks.Linked"/>).
            /// A link into another presentation, which no change lets in, is a fault the test build
            /// is told of.</summary>
            private bool Leads(object target)
            {
                // What a holder written by this save holds lies where the holder lies: in the deck
                // (the test build checks each object written, see Strays).
                if (target is not IHeldItem { TakenOut: true } && Decks.Up(target) is { } up && objects.Has(up)) return true;
                var place = WhereIs(target);
                if (Decks.Leads(deck, place)) return true;
                if (place.Lie == Lie.Deck)
                    Strayed?.Invoke($"A save of a presentation met a link of a {writing?.GetType().Name} to a {target.GetType().Name} of another presentation.");
                return false;
            }

            /// <summary>What is told of each object a save wrote that lies outside the saved
            /// presentation (in another, in none, or under what it removed), or null: set by the
            /// test build, whose suite reports each such fault.</summary>
            internal static volatile Action<string> Strayed = null;

            /// <summary>For <see cref="Strays"/>: each deck's count of changes at its last save that looked.</summary>
            private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<IPresentation, System.Runtime.CompilerServices.StrongBox<long>> looked = new();

            /// <summary>Tells <see cref="Strayed"/> of each object written that lies outside the
            /// saved presentation, where a change may have changed the deck since its last save
            /// that looked.</summary>
            private void Strays()
            {
                if (Strayed is not { } strayed || printed != null || deck.Lie != Lie.Deck || !Decks.Due(deck.Deck, looked)) return;
                for (int i = 0; i < objects.Count; i++)
                {
                    object value = objects[i];
                    var place = WhereIs(value);
                    if (Unplaced(value)) continue;
                    Decks.Check(value, place, "A save of a presentation wrote");
                    if (place.Lie != Lie.Untold && !place.In(deck.Deck))
                        strayed($"A save of a presentation wrote a {value.GetType().Name} that lies {Told(place.Lie)} " +
                                $"(its holders end at a {Decks.Top(value).GetType().Name}).");
                    // A part whose owner in the deck holds it no more, while another holder there
                    // does: the route that let it go did not hand it over (see HeldAlso.Released).
                    if (value is IPart { Owner: { } owner } && HeldAlso.MayBeHeldByOthers(value) && objects.NumberOf(owner) >= 0 &&
                        Owners.CanHold(owner, value) && !Owners.Holds(owner, value) &&
                        HeldAlso.Holder(value, out Place held) is { } other && held.In(deck.Deck) && !ReferenceEquals(other, owner))
                        strayed($"A save of a presentation wrote a {value.GetType().Name} that names as its owner a " +
                                $"{owner.GetType().Name} that holds it no more, while a {other.GetType().Name} of the deck does.");
                }
            }

            /// <summary>Where the object lies (see <see cref="Decks.Where"/>); an object whose
            /// holders hold one another, which only a graph made past the model's own code has,
            /// tells nothing, and is written as it is (see <see cref="Unplaced"/>).</summary>
            private Place WhereIs(object value)
            {
                try
                {
                    return Decks.Where(value, places);
                }
                catch (InvalidOperationException)
                {
                    (unplaced ??= new HashSet<object>(ReferenceEqualityComparer.Instance)).Add(value);
                    return new Place(null, Lie.Untold);
                }
            }

            /// <summary>The objects met whose holders hold one another, or null.</summary>
            private HashSet<object> unplaced;

            /// <summary>Whether the object's holders hold one another, so that no climb tells where
            /// it lies: a graph made past the model's own code, which the check of a save does not
            /// take for the model's fault.</summary>
            private bool Unplaced(object value) => unplaced != null && unplaced.Contains(value);

            private static string Told(Lie lie) => lie switch
            {
                Lie.Deck => "in another presentation",
                Lie.Removed => "under what the presentation removed",
                _ => "in no presentation",
            };

            /// <summary>A writer of prints, one part at a time (see <see cref="Begin"/>), kept from print
            /// to print so that a print allocates nothing of its own but what it keeps.</summary>
            internal Writer()
            {
                printBuffer = new MemoryStream();
                output = new BinaryWriter(printBuffer);
                links = new Dictionary<object, int>(ReferenceEqualityComparer.Instance);
                Links = new List<object>();
            }

            /// <summary>Readies the writer for the print of a part.</summary>
            internal void Begin(object part, List<object> owned, List<object> under, bool whole, long longest = -1)
            {
                printBuffer.SetLength(0);
                (printed, this.owned, this.under, this.whole, this.longest) = (part, owned, under, whole, longest);
            }

            /// <summary>The most bytes a print may write before it stops, or -1 for no bound.</summary>
            private long longest = -1;

            /// <summary>Whether the print stopped at its bound (see <see cref="Begin"/>), unfinished.</summary>
            internal bool Cut => longest >= 0 && printBuffer.Length > longest;

            /// <summary>What the print wrote.</summary>
            internal ReadOnlySpan<byte> Written => printBuffer.GetBuffer().AsSpan(0, (int)printBuffer.Length);

            /// <summary>The most objects of a print after which the writer is kept for the next: a
            /// clear costs what the writer's tables grew to.</summary>
            private const int KeptRoom = 1024;

            /// <summary>Forgets the print, so that the writer holds on to nothing of it; whether the
            /// writer is small enough to keep for the next.</summary>
            internal bool End()
            {
                if (objects.Count > KeptRoom) return false;
                objects.Clear();
                links.Clear();
                Links.Clear();
                (printed, owned, under) = (null, null, null);
                return true;
            }

            /// <summary>Writes the graph (for a print, nothing where the part is not kept).</summary>
            internal void Graph(object root)
            {
                if (!FormOf(root.GetType()).Kept)
                {
                    if (printed == null) throw new NotSupportedException($"A {root.GetType().Name} is not kept.");
                    return;
                }
                Slot(FormOf(typeof(object)), root, false);
                int i = 0;
                do
                {
                    for (; i < objects.Count && !Cut; i++)
                    {
                        if (i % PollEvery == 0) poll?.Invoke();
                        Body(objects[i]);
                    }
                }
                while (printed == null && KeptNamed());
                Strays();
                output.Flush();
            }

            /// <summary>Whether the value of a field holding a part made on read is left out: for a
            /// save, a part as made that is not kept, none of whose objects was written yet; for a
            /// print, a part that no save found changed (which the caller checks).</summary>
            private bool LeftOut(object value)
            {
                if (value == null) return false;
                if (printed != null)
                {
                    if (whole || !MadeOnRead.Pending(value)) return false;
                    under?.Add(value);
                    return true;
                }
                if (kept.Contains(value) || !check.AsMade(value, out object[] parts)) return false;
                // A part made since the last change began can be named from elsewhere only as a
                // whole (another part made on read may name it), and so can one that a save of
                // this graph left out whole at this count: its objects are not looked up one by
                // one, its print tells whether this writing wrote it.
                var print = MadeOnRead.PrintOf(value);
                var untouched = parts == null || print != null && check.TakesWhole(print) ? print : null;
                if (untouched != null ? untouched.WrittenIn == serial : AnyWritten(parts))
                {
                    // Once decided, what the first writing left out is reached by no other way.
                    if (decided) throw new InvalidOperationException("A save left out a part made on read that it wrote.");
                    kept.Add(value);
                    return false;
                }
                if (untouched != null)
                {
                    untouched.LeftOutIn = serial;
                    return true;
                }
                ownedBy.Add((value, parts));
                return true;
            }

            /// <summary>Once the graph is written: keeps each part left out an object of which was
            /// written after its field (see <see cref="KeepLate"/>); whether any was.</summary>
            private bool KeptNamed()
            {
                bool any = false;
                for (int i = 0; i < ownedBy.Count; i++)
                {
                    var (part, owned) = ownedBy[i];
                    if (owned == null || !AnyWritten(owned)) continue;
                    ownedBy[i] = (part, null);
                    KeepLate(part);
                    any = true;
                }
                return any;
            }

            /// <summary>Once the writing is whole: the parts it left out with their objects looked up
            /// one by one, none of which it wrote, are left out whole at this count.</summary>
            internal void LeftOutWhole()
            {
                foreach (var (part, owned) in ownedBy)
                    if (owned != null) check.LeftOutWhole(part);
            }

            private bool AnyWritten(object[] parts)
            {
                foreach (object part in parts)
                    if (objects.Has(part)) return true;
                return false;
            }

            /// <summary>Keeps a part left out, which the graph reaches by another way: it is written
            /// after all, and so is all it holds; what was written is then no whole graph, and the
            /// next writing writes the part in its field.</summary>
            private void KeepLate(object part)
            {
                KeptLate = true;
                kept.Add(part);
                if (MadeOnRead.PrintOf(part) is { } print) print.LeftOutIn = 0;
                if (!objects.Has(part)) Number(part);
            }

            /// <summary>The object whose fields or items are being written.</summary>
            private object writing;

            private void Body(object value)
            {
                // The object whose fields are written, again once a nested one is (a write that
                // raises ends the save).
                object outer = writing;
                writing = value;
                Form form = FormOf(value.GetType());
                switch (form.Kind)
                {
                    case Kind.Array:
                        foreach (object item in (Array)value) Slot(form.ItemForm, item, false);
                        break;
                    case Kind.Map:
                        var map = (IDictionary)value;
                        output.Write7BitEncodedInt(map.Count);
                        foreach (DictionaryEntry entry in map)
                        {
                            Slot(form.KeyForm, entry.Key, false);
                            Slot(form.ItemForm, entry.Value, false);
                        }
                        break;
                    case Kind.List:
                        var list = (IList)value;
                        output.Write7BitEncodedInt(list.Count);
                        for (int i = 0; i < list.Count; i++) Slot(form.ItemForm, list[i], false);
                        break;
                    case Kind.Set:
                        var items = ((IEnumerable)value).Cast<object>().ToList();
                        output.Write7BitEncodedInt(items.Count);
                        foreach (object item in items) Slot(form.ItemForm, item, false);
                        break;
                    default:
                        Fields(form, value);
                        break;
                }
                writing = outer;
            }

            /// <summary>The fields of an object or boxed struct of the type, in their order: by the
            /// build's write of the type, or one by one by reflection, as that write does.</summary>
            private void Fields(Form form, object value)
            {
                if (form.AnyDrawn && !Printing && value is IDrawn drawn) drawn.Draw();
                if (!byReflection)
                {
                    form.Write(this, form, value, 0, form.Overriding);
                    return;
                }
                if (value is Color color)
                {
                    Color(color);
                    return;
                }
                int listFrom = form.Saved.ListFrom;
                for (int i = 0; i < form.Fields.Length; i++)
                {
                    if (i == listFrom)
                    {
                        ListItems(form, value);
                        break;
                    }
                    if (!form.DrawnFields[i] || !Printing) Field(form, i, form.Fields[i].GetValue(value));
                }
            }

            /// <summary>The value of an object's field that the build's write does not write as it
            /// reads it (any but a scalar of the output's own kinds), or of any field read by reflection.</summary>
            internal void Field(Form form, int index, object value)
            {
                if (form.AnyOnRead && form.OnReadFields[index] && LeftOut(value)) output.Write(Null);
                else if (value == null && !form.ValueFields[index]) output.Write(Null);
                else Slot(form.FieldForm(index), value, form.LinkFields[index]);
            }

            /// <summary>A value in a slot of the declared type's form.</summary>
            private void Slot(Form declared, object value, bool shared)
            {
                if (declared.IsValue)
                {
                    Value(declared, value);
                    return;
                }
                Form form = value == null ? null : value.GetType() == declared.Type ? declared : FormOf(value.GetType());
                if (form == null || !form.Kept)
                {
                    output.Write(Null);
                }
                else if (value is string text)
                {
                    output.Write(Text);
                    Chars(text);
                }
                else if (form.IsValue)
                {
                    output.Write(Boxed);
                    TypeName(form.Type);
                    Value(form, value);
                }
                else if (objects.NumberOf(value) is var id and >= 0)
                {
                    output.Write(Ref);
                    output.Write7BitEncodedInt(id);
                }
                else if (printed == null && (shared || form.Shared) && !Leads(value))
                {
                    // A part whose holder left the deck while another there holds it names that one.
                    if (writing != null && ReferenceEquals(Decks.Up(writing), value) && HeldAlso.Holder(writing, out Place held) is { } holder &&
                        held.In(deck.Deck) && declared.Type.IsInstanceOfType(holder))
                        Slot(declared, holder, shared);
                    else
                        output.Write(Null);
                }
                else if (printed != null && !ReferenceEquals(value, printed) && (shared || form.Shared || form.MadeOnRead && MadeOnRead.Pending(value)))
                {
                    if (!links.TryGetValue(value, out int link))
                    {
                        links.Add(value, link = links.Count);
                        Links.Add(value);
                    }
                    output.Write(Link);
                    output.Write7BitEncodedInt(link);
                }
                else
                {
                    if (printed == null && LeftOutPart(value, form) is { } part)
                    {
                        KeepLate(part);
                        if (objects.NumberOf(value) is var number and >= 0)
                        {
                            // The part kept late was this very object.
                            output.Write(Ref);
                            output.Write7BitEncodedInt(number);
                            return;
                        }
                    }
                    Number(value, form);
                    output.Write(New);
                    TypeName(value.GetType());
                    if (value is Array array) output.Write7BitEncodedInt(array.Length);
                }
            }

            /// <summary>The object, where it is a part that this writing left out whole, or null
            /// (one left out with its objects looked up one by one is kept once the graph is
            /// written: see <see cref="KeptNamed"/>).</summary>
            private object LeftOutPart(object value, Form form) =>
                form.MadeOnRead && MadeOnRead.PrintOf(value)?.LeftOutIn == serial ? value : null;

            private void Number(object value, Form form = null)
            {
                objects.Add(value);
                owned?.Add(value);
                if (printed == null && (form ?? FormOf(value.GetType())).MadeOnRead && MadeOnRead.PrintOf(value) is { } print)
                    print.WrittenIn = serial;
            }

            /// <summary>A value of a kept value type; a struct names its type first.</summary>
            private void Value(Form form, object value)
            {
                switch (form.Kind)
                {
                    case Kind.Scalar:
                        Scalar(form.Code, value);
                        break;
                    case Kind.Nullable:
                        output.Write(value != null);
                        if (value != null) Value(form.ItemForm, value);
                        break;
                    default:
                        TypeName(form.Type);
                        Fields(form, value);
                        break;
                }
            }

            private void Scalar(TypeCode code, object value)
            {
                // The value is boxed as the type or as an enumeration over it, which unboxes as its
                // underlying type.
                switch (code)
                {
                    case TypeCode.Boolean: output.Write((bool)value); break;
                    case TypeCode.Char: output.Write((ushort)(char)value); break;
                    case TypeCode.SByte: output.Write((sbyte)value); break;
                    case TypeCode.Byte: output.Write((byte)value); break;
                    case TypeCode.Int16: output.Write((short)value); break;
                    case TypeCode.UInt16: output.Write((ushort)value); break;
                    case TypeCode.Int32: output.Write((int)value); break;
                    case TypeCode.UInt32: output.Write((uint)value); break;
                    case TypeCode.Int64: output.Write((long)value); break;
                    case TypeCode.UInt64: output.Write((ulong)value); break;
                    case TypeCode.Single: output.Write((float)value); break;
                    case TypeCode.Double: output.Write((double)value); break;
                    case TypeCode.Decimal: output.Write((decimal)value); break;
                    case TypeCode.DateTime: output.Write(((DateTime)value).ToBinary()); break;
                    default:
                        if (value is Guid guid) output.Write(guid.ToByteArray());
                        else output.Write(((TimeSpan)value).Ticks);
                        break;
                }
            }

            /// <summary>A text: its length, then each char as two bytes, low first.</summary>
            private void Chars(string text)
            {
                output.Write7BitEncodedInt(text.Length);
                if (BitConverter.IsLittleEndian)
                    output.Write(System.Runtime.InteropServices.MemoryMarshal.AsBytes(text.AsSpan()));
                else
                    foreach (char c in text) output.Write((ushort)c);
            }

            private void TypeName(Type type)
            {
                if (printed != null)
                {
                    // A print is compared within the process: a type's handle names it.
                    output.Write(type.TypeHandle.Value.ToInt64());
                    return;
                }
                if (types.TryGetValue(type, out int known))
                {
                    output.Write7BitEncodedInt(known);
                    return;
                }
                output.Write7BitEncodedInt(types.Count);
                types.Add(type, types.Count);
                if (type.IsArray)
                {
                    output.Write((byte)1);
                    TypeName(type.GetElementType());
                }
                else
                {
                    output.Write((byte)0);
                    Chars(type.IsGenericType ? type.GetGenericTypeDefinition().FullName : type.FullName);
                    Type[] args = type.IsGenericType ? type.GetGenericArguments() : Type.EmptyTypes;
                    output.Write7BitEncodedInt(args.Length);
                    foreach (Type arg in args) TypeName(arg);
                }
                if (type.IsInterface)
                {
                    // A type argument (a list's items): no fields, and no form to find that out.
                    output.Write7BitEncodedInt(0);
                    return;
                }
                Form form = FormOf(type);
                if (form.Kind != Kind.Struct && form.Kind != Kind.Fields) return;
                output.Write(form.Saved.Header);
            }

            /// <summary>The items of a model class over List&lt;T&gt;, which the form holds in the place of
            /// the list's own fields: their count, then each item.</summary>
            internal void ListItems(Form form, object value)
            {
                var list = (IList)value;
                Form item = form.BaseItemForm;
                output.Write7BitEncodedInt(list.Count);
                for (int i = 0; i < list.Count; i++) Slot(item, list[i], false);
            }

            /// <summary>A colour, by the parts that make it (see <see cref="ColorParts"/>).</summary>
            internal void Color(Color color)
            {
                output.Write(ColorParts(color, out string name, out int argb, out bool hasArgb));
                if (name == null) output.Write(Null);
                else
                {
                    output.Write(Text);
                    Chars(name);
                }
                output.Write(argb);
                output.Write(hasArgb);
            }
        }

        /// <summary>
        /// Reads what <see cref="Writer"/> writes, in the form of this version or an earlier one. New
        /// objects are made without a constructor (a framework collection with its own, a model class
        /// over a list by the list's own when its items come) and filled once all objects
        /// before them are; each value is checked against the slot it goes to; counts and lengths
        /// cannot exceed what is left. A field that the form names is read into the field that has
        /// its name, or had it (see <see cref="SavedAsBeforeAttribute"/>), or let go where the model
        /// no longer saves it (see <see cref="NoLongerSavedAttribute"/>); a field of the model that
        /// the form does not name keeps its default.
        /// </summary>
        internal sealed class Reader
        {
            private readonly BinaryReader input;
            private readonly object root;
            private readonly List<object> objects = new List<object>();
            private readonly List<Type> types = new List<Type>();
            private readonly Dictionary<Type, SavedEntry[]> layouts = new Dictionary<Type, SavedEntry[]>();
            private readonly Action poll;
            /// <summary>The version of the form read.</summary>
            private readonly int version;
            /// <summary>The lists of the first form, which it held as the runtime's own fields: each
            /// model object over List&lt;T&gt;, its array and how many of it are items, filled once the
            /// arrays are.</summary>
            private List<(object List, Array Items, int Size)> firstLists;
            private int depth;
            /// <summary>For a form of an earlier version: what holds each object read (the model object
            /// whose content it is, through the framework's lists it lies in), and the links of each
            /// type that the form does not name.</summary>
            private readonly Dictionary<object, object> holders;
            private readonly Dictionary<Type, FieldInfo[]> unnamedLinks;

            /// <summary>The bytes the input reads, and where in them it begins.</summary>
            private readonly byte[] data;
            private readonly int start;

            internal Reader(BinaryReader input, object root, Action poll, int version, byte[] data, int start)
            {
                this.data = data;
                this.start = start;
                this.input = input;
                this.root = root;
                this.poll = poll;
                this.version = version;
                if (version < Version)
                {
                    holders = new Dictionary<object, object>(ReferenceEqualityComparer.Instance);
                    unnamedLinks = new Dictionary<Type, FieldInfo[]>();
                }
            }

            internal List<object> Graph()
            {
                if (input.ReadByte() != New || TypeName() != root.GetType())
                    throw Damaged($"it does not hold a {root.GetType().Name}");
                objects.Add(root);
                for (int i = 0; i < objects.Count; i++)
                {
                    if (i % PollEvery == 0) poll?.Invoke();
                    Body(objects[i]);
                }
                if (input.BaseStream.Position != input.BaseStream.Length) throw Damaged("bytes follow its end");
                if (firstLists != null)
                    foreach (var (list, items, size) in firstLists)
                    {
                        if (items == null || size < 0 || size > items.Length) throw Damaged("a list holds more items than it has room for");
                        var into = (IList)list;
                        for (int i = 0; i < size; i++) into.Add(items.GetValue(i));
                    }
                if (holders != null) LinkHolders();
                return objects;
            }

            /// <summary>Where an earlier form did not name a link that the model added since, the
            /// object's holder: the nearest object up from it, of those whose content it lies in,
            /// that the link can name (a part's owner, a collection's presentation).</summary>
            private void LinkHolders()
            {
                foreach (object value in objects)
                {
                    // A part that an earlier form saved without its owner is the part of what holds it.
                    if (value is IPart { Owner: null } part && holders.TryGetValue(value, out object holder)) part.Owner = holder;
                    if (!unnamedLinks.TryGetValue(value.GetType(), out FieldInfo[] links)) continue;
                    foreach (FieldInfo link in links)
                    {
                        if (link.GetValue(value) != null) continue;
                        object up = value;
                        for (int climbed = 0; climbed < Decks.MaxClimb && holders.TryGetValue(up, out up); climbed++)
                            if (link.FieldType.IsInstanceOfType(up))
                            {
                                link.SetValue(value, up);
                                break;
                            }
                    }
                }
            }

            /// <summary>Takes what holds a value read (for a form of an earlier version).</summary>
            private void Held(object value, object holder)
            {
                if (value == null || value is string || value.GetType().IsValueType || ReferenceEquals(value, root)) return;
                holders.TryAdd(value, holder);
            }

            private void Body(object value)
            {
                Form form = FormOf(value.GetType());
                if (holders != null && form.Kind != Kind.Fields && form.Kind != Kind.Struct)
                {
                    HeldItems(value, form);
                    return;
                }
                switch (form.Kind)
                {
                    case Kind.Array:
                        var array = (Array)value;
                        for (int i = 0; i < array.Length; i++) array.SetValue(Slot(form.Item), i);
                        break;
                    case Kind.Map:
                        var map = (IDictionary)value;
                        for (int n = Count(); n > 0; n--)
                            map.Add(Slot(form.Key) ?? throw Damaged("a dictionary has a null key"), Slot(form.Item));
                        break;
                    case Kind.List:
                        var list = (IList)value;
                        for (int n = Count(); n > 0; n--) list.Add(Slot(form.Item));
                        break;
                    case Kind.Set:
                        for (int n = Count(); n > 0; n--) form.Add.Invoke(value, new[] { Slot(form.Item) });
                        break;
                    default:
                        Fields(value, layouts[value.GetType()]);
                        break;
                }
            }

            /// <summary>The items of a framework collection of a form of an earlier version, which lie
            /// in what holds the collection.</summary>
            private void HeldItems(object value, Form form)
            {
                holders.TryGetValue(value, out object holder);
                switch (form.Kind)
                {
                    case Kind.Array:
                        var array = (Array)value;
                        for (int i = 0; i < array.Length; i++) array.SetValue(Item(Slot(form.Item), holder), i);
                        break;
                    case Kind.Map:
                        var map = (IDictionary)value;
                        for (int n = Count(); n > 0; n--)
                            map.Add(Item(Slot(form.Key), holder) ?? throw Damaged("a dictionary has a null key"), Item(Slot(form.Item), holder));
                        break;
                    case Kind.List:
                        var list = (IList)value;
                        for (int n = Count(); n > 0; n--) list.Add(Item(Slot(form.Item), holder));
                        break;
                    case Kind.Set:
                        for (int n = Count(); n > 0; n--) form.Add.Invoke(value, new[] { Item(Slot(form.Item), holder) });
                        break;
                }
            }

            /// <summary>An item read, whose holder is taken where known.</summary>
            private object Item(object item, object holder)
            {
                if (holder != null) Held(item, holder);
                return item;
            }

            /// <summary>The fields of an object (or a boxed model struct), as the form lays them.</summary>
            private void Fields(object value, SavedEntry[] entries)
            {
                Array firstItems = null;
                int firstSize = -1;
                bool firstList = false;
                for (int i = 0; i < entries.Length; i++)
                {
                    ref SavedEntry entry = ref entries[i];
                    if (entry.Role == Role.Field && holders == null && !entry.Wrapped)
                    {
                        entry.Field.SetValue(value, Slot(entry.Declared));
                        continue;
                    }
                    switch (entry.Role)
                    {
                        case Role.Field:
                            object read = Slot(entry.Declared);
                            // A number that an earlier form saved as not a number, where the field
                            // now holds none instead (which it reads as not a number).
                            if (entry.Wrapped && read is float and float.NaN or double and double.NaN) read = null;
                            if (holders != null && !entry.Link) Held(read, value);
                            entry.Field.SetValue(value, read);
                            break;
                        case Role.LetGo:
                            Shaped(entry.Shape);
                            break;
                        case Role.ListItems:
                            // The list's own constructor readies it for its items.
                            entry.Constructor.Invoke(value, null);
                            var items = (IList)value;
                            for (int n = Count(); n > 0; n--) items.Add(holders != null ? Item(Slot(entry.Declared), value) : Slot(entry.Declared));
                            break;
                        case Role.WrappedItems:
                            object wrapped = Slot(entry.Declared) ?? throw Damaged("a collection holds no list");
                            if (holders != null) Held(wrapped, value);
                            entry.Field.SetValue(value, wrapped);
                            break;
                        case Role.FirstListArray:
                            firstList = true;
                            firstItems = Slot(entry.Declared.MakeArrayType()) as Array;
                            if (holders != null) Held(firstItems, value);
                            break;
                        case Role.FirstListSize:
                            firstList = true;
                            firstSize = input.ReadInt32();
                            break;
                    }
                }
                if (firstList) FirstList(value, firstItems, firstSize);
            }

            /// <summary>Readies a model object over a list that the first form held as the list's own
            /// fields, whose items it takes once the array of them is read.</summary>
            private void FirstList(object value, Array items, int size)
            {
                BaseList(value.GetType()).GetConstructor(Type.EmptyTypes).Invoke(value, null);
                (firstLists ??= new List<(object, Array, int)>()).Add((value, items, size));
            }

            /// <summary>A value of the shape, read where no field takes it: let go, but read as it is
            /// (a new object it names is made and read, as any other).</summary>
            private object Shaped(Shape shape)
            {
                switch (shape.Code)
                {
                    case Shape.Reference:
                        return Slot(typeof(object));
                    case Shape.Struct:
                        Enter();
                        Type type = TypeName();
                        if (!type.IsValueType) throw Damaged($"a {type.Name} stands where a value belongs");
                        object value = Value(type);
                        depth--;
                        return value;
                    case Shape.Nullable:
                        return input.ReadBoolean() ? Shaped(shape.Inner) : null;
                    case Shape.Items:
                        var items = new object[Count()];
                        for (int i = 0; i < items.Length; i++) items[i] = Shaped(shape.Inner);
                        return items;
                    default:
                        return Scalar(shape.Scalar);
                }
            }

            private object Slot(Type declared)
            {
                if (declared.IsValueType) return Value(declared);
                byte tag = input.ReadByte();
                switch (tag)
                {
                    case Null:
                        return null;
                    case Text:
                        return Fitting(declared, typeof(string), Chars());
                    case Ref:
                        int id = Number();
                        if (id >= objects.Count) throw Damaged("a reference leads to no object");
                        return Fitting(declared, objects[id].GetType(), objects[id]);
                    case Boxed:
                        Enter();
                        Type boxed = TypeName();
                        if (!boxed.IsValueType) throw Damaged($"a {boxed.Name} is boxed");
                        object value = Fitting(declared, boxed, Value(boxed));
                        depth--;
                        return value;
                    case New:
                        Type type = TypeName();
                        Fitting(declared, type, null);
                        object made = Made(type);
                        objects.Add(made);
                        return made;
                    default:
                        throw Damaged($"it holds the unknown tag {tag}");
                }
            }

            private object Made(Type type)
            {
                Form form = FormOf(type);
                if (!form.Kept) throw Damaged($"the type {type} is not kept");
                switch (form.Kind)
                {
                    case Kind.Array:
                        return Array.CreateInstance(form.Item, Count());
                    case Kind.List:
                    case Kind.Set:
                    case Kind.Map:
                        return Activator.CreateInstance(type);
                    case Kind.Fields when !type.IsAbstract && !type.IsInterface && !type.ContainsGenericParameters:
                        return RuntimeHelpers.GetUninitializedObject(type);
                    default:
                        throw Damaged($"an object of the type {type} cannot be made");
                }
            }

            private static object Fitting(Type declared, Type type, object value) =>
                declared.IsAssignableFrom(type) ? value : throw Damaged($"a {type} stands where a {declared} belongs");

            private object Value(Type type)
            {
                Form form = FormOf(type);
                switch (form.Kind)
                {
                    case Kind.Scalar:
                        return Scalar(type);
                    case Kind.Nullable:
                        return input.ReadBoolean() ? Value(form.Item) : null;
                    default:
                        return Struct(type, form);
                }
            }

            /// <summary>A struct, which names its type first: a framework one made of its parts, a
            /// model one filled as an object is.</summary>
            private object Struct(Type type, Form form)
            {
                if (!form.Kept || TypeName() != type) throw Damaged($"a value of the type {type} is missing");
                SavedEntry[] entries = layouts[type];
                if (SurrogateOf(type) is { } surrogate)
                {
                    var parts = new object[surrogate.Parts.Length];
                    foreach (SavedEntry entry in entries)
                        if (entry.Role == Role.Part) parts[entry.Part] = Slot(entry.Declared);
                        else Shaped(entry.Shape);
                    return surrogate.Make(type, parts);
                }
                object value = RuntimeHelpers.GetUninitializedObject(type);
                Fields(value, entries);
                return value;
            }

            private object Scalar(Type type)
            {
                object value = Type.GetTypeCode(type) switch
                {
                    TypeCode.Boolean => input.ReadBoolean(),
                    TypeCode.Char => (char)input.ReadUInt16(),
                    TypeCode.SByte => input.ReadSByte(),
                    TypeCode.Byte => input.ReadByte(),
                    TypeCode.Int16 => input.ReadInt16(),
                    TypeCode.UInt16 => input.ReadUInt16(),
                    TypeCode.Int32 => input.ReadInt32(),
                    TypeCode.UInt32 => input.ReadUInt32(),
                    TypeCode.Int64 => input.ReadInt64(),
                    TypeCode.UInt64 => input.ReadUInt64(),
                    TypeCode.Single => input.ReadSingle(),
                    TypeCode.Double => input.ReadDouble(),
                    TypeCode.Decimal => input.ReadDecimal(),
                    TypeCode.DateTime => DateTime.FromBinary(input.ReadInt64()),
                    _ when type == typeof(Guid) => new Guid(Bytes(16)),
                    _ when type == typeof(TimeSpan) => new TimeSpan(input.ReadInt64()),
                    _ => throw Damaged($"the type {type} has no value form"),
                };
                return type.IsEnum ? Enum.ToObject(type, value) : value;
            }

            private int Number()
            {
                int number = input.Read7BitEncodedInt();
                return number >= 0 ? number : throw Damaged("it holds a negative number");
            }

            /// <summary>A count or length, which cannot be more than the bytes that are left (every
            /// slot takes one byte at least).</summary>
            private int Count()
            {
                int count = Number();
                if (count > input.BaseStream.Length - input.BaseStream.Position) throw Damaged("a count runs past its end");
                return count;
            }

            private byte[] Bytes(int count)
            {
                byte[] bytes = input.ReadBytes(count);
                return bytes.Length == count ? bytes : throw new EndOfStreamException();
            }

            private string Chars()
            {
                int count = Count();
                if (BitConverter.IsLittleEndian)
                    return string.Create(count, input, static (chars, input) =>
                    {
                        var bytes = System.Runtime.InteropServices.MemoryMarshal.AsBytes(chars);
                        if (input.Read(bytes) != bytes.Length) throw new EndOfStreamException();
                    });
                var read = new char[count];
                for (int i = 0; i < read.Length; i++) read[i] = (char)input.ReadUInt16();
                return new string(read);
            }

            private void Enter()
            {
                if (++depth > MaxDepth) throw Damaged("its values nest too deeply");
            }

            private Type TypeName()
            {
                int index = Number();
                if (index < types.Count) return types[index] ?? throw Damaged("a type is made of itself");
                if (index > types.Count) throw Damaged("a type number is out of order");
                types.Add(null);
                Enter();
                Type type;
                switch (input.ReadByte())
                {
                    case 0:
                        string name = Chars();
                        Type known = TypeNamed(name) ?? (version < Version ? RenamedType(name) : null) ??
                                     throw Damaged($"the type '{name}' is not the model's");
                        var args = new Type[Count()];
                        for (int i = 0; i < args.Length; i++) args[i] = TypeName();
                        if (args.Length != (known.IsGenericTypeDefinition ? known.GetGenericArguments().Length : 0))
                            throw Damaged($"the type '{name}' has {args.Length} type arguments");
                        type = args.Length > 0 ? known.MakeGenericType(args) : known;
                        break;
                    case 1:
                        type = TypeName().MakeArrayType();
                        break;
                    default:
                        throw Damaged("a type is of an unknown form");
                }
                // An interface (a type argument) has no fields, and needs no form to tell so.
                Form form = type.IsInterface ? null : FormOf(type);
                if (form == null || form.Kind == Kind.Struct || form.Kind == Kind.Fields)
                {
                    SavedEntry[] entries = form != null && version == Version && Fresh(form.Saved.Header) ? form.Entries() : Entries(type, form);
                    if (!layouts.TryAdd(type, entries)) throw Damaged($"the type {type} is named twice");
                    if (unnamedLinks != null && form is { Kind: Kind.Fields }) UnnamedLinks(type, form, entries);
                }
                depth--;
                types[index] = type;
                return type;
            }

            /// <summary>Takes the links of the type that a form of an earlier version does not name
            /// (found in a method of their own: a closure over the form would cost every type read).</summary>
            private void UnnamedLinks(Type type, Form form, SavedEntry[] entries)
            {
                var named = new HashSet<FieldInfo>();
                foreach (SavedEntry entry in entries)
                    if (entry.Field != null) named.Add(entry.Field);
                var links = new List<FieldInfo>();
                for (int i = 0; i < form.Fields.Length; i++)
                {
                    FieldInfo field = form.Fields[i];
                    if (form.LinkFields[i] && !field.FieldType.IsValueType && field.DeclaringType.Assembly == typeof(Persistence).Assembly &&
                        !named.Contains(field))
                        links.Add(field);
                }
                if (links.Count > 0) unnamedLinks[type] = links.ToArray();
            }

            /// <summary>Whether the form names the fields of a type as this version does (as the bytes
            /// given): it is then passed over, and the type's entries are those of this version.</summary>
            private bool Fresh(byte[] header)
            {
                var stream = (MemoryStream)input.BaseStream;
                long at = start + stream.Position;
                if (at + header.Length > data.Length || !data.AsSpan((int)at, header.Length).SequenceEqual(header)) return false;
                stream.Position += header.Length;
                return true;
            }

            /// <summary>The fields of a type as the form names them, and where each goes.</summary>
            private SavedEntry[] Entries(Type type, Form form)
            {
                var entries = new SavedEntry[Count()];
                for (int i = 0; i < entries.Length; i++)
                {
                    string field = Chars();
                    Shape shape = version >= 2 ? Shape.Read(input) : null;
                    entries[i] = form != null ? Placed(type, form, field, shape) : throw Damaged($"the type {type} has no field {field}");
                }
                // A framework base class of a model class is readied by what the form holds of it.
                if (form is { Kind: Kind.Fields } && Array.Exists(form.Fields, field => Definition(field.DeclaringType) is var at &&
                        (at == typeof(List<>) || at == typeof(Collection<>) || at == typeof(ReadOnlyCollection<>))) &&
                    !Array.Exists(entries, entry => entry.Role is Role.ListItems or Role.WrappedItems or Role.FirstListArray))
                    throw Damaged($"the type {type} has no items");
                return entries;
            }

            /// <summary>The entries of a type whose fields a form of this version names as it does.</summary>
            /// <summary>The entries of a type whose fields a form of this version names as it does:
            /// its fields in their order, as <see cref="Layout.Of"/> names them.</summary>
            internal static SavedEntry[] EntriesOf(Type type, Form form)
            {
                Layout layout = form.Saved;
                var entries = new SavedEntry[layout.Names.Length];
                if (SurrogateOf(type) is { } surrogate)
                {
                    for (int k = 0; k < entries.Length; k++)
                        entries[k] = new SavedEntry { Role = Role.Part, Part = k, Declared = surrogate.TypeOf(k, type), Shape = layout.Shapes[k] };
                    return entries;
                }
                for (int i = 0, k = 0; i < form.Fields.Length; i++)
                {
                    FieldInfo field = form.Fields[i];
                    Shape shape = layout.Shapes[k];
                    if (i == layout.ListFrom)
                    {
                        Type list = BaseList(type);
                        entries[k] = new SavedEntry
                        {
                            Role = Role.ListItems, Declared = list.GetGenericArguments()[0], Shape = shape, Constructor = list.GetConstructor(Type.EmptyTypes),
                        };
                        break;
                    }
                    entries[k++] = field.DeclaringType.Assembly == typeof(Persistence).Assembly
                        ? new SavedEntry { Role = Role.Field, Field = field, Declared = field.FieldType, Shape = shape, Link = form.LinkFields[i] }
                        : new SavedEntry { Role = Role.WrappedItems, Field = field, Declared = field.FieldType, Shape = shape };
                }
                return entries;
            }

            /// <summary>Where the value of a field that the form names goes, and how it is read (a
            /// form of the first version states no shapes: those of its fields are listed).</summary>
            private SavedEntry Placed(Type type, Form form, string field, Shape shape)
            {
                string name = field;
                if (version == 1)
                {
                    shape = FirstForm.ShapeOf(type, field);
                    name = FirstForm.Renamed(field);
                }
                if (SurrogateOf(type) is { } surrogate)
                {
                    int part = Array.IndexOf(surrogate.Parts, name);
                    if (part < 0) part = Array.IndexOf(surrogate.Parts, field);
                    if (part < 0 || version >= 2 && part >= surrogate.Written) throw Damaged($"the type {type} has no field {field}");
                    Type declared = surrogate.TypeOf(part, type);
                    shape ??= Shape.Of(declared);
                    return shape.Equals(Shape.Of(declared)) ? new SavedEntry { Role = Role.Part, Part = part, Declared = declared, Shape = shape }
                        : throw Damaged($"the field {field} of {type} is of another shape");
                }
                Type list = BaseList(type);
                if (list != null && version == 1 && field.StartsWith("List`1.", StringComparison.Ordinal))
                {
                    Type item = list.GetGenericArguments()[0];
                    return field switch
                    {
                        "List`1._items" => new SavedEntry { Role = Role.FirstListArray, Declared = item },
                        "List`1._size" => new SavedEntry { Role = Role.FirstListSize },
                        _ => new SavedEntry { Role = Role.LetGo, Shape = shape ?? Shape.Of(typeof(int)) },
                    };
                }
                if (name == ListItems && list != null)
                    return new SavedEntry
                    {
                        Role = Role.ListItems, Declared = list.GetGenericArguments()[0], Shape = shape, Constructor = list.GetConstructor(Type.EmptyTypes),
                    };
                if (name is CollectionItems or ReadOnlyCollectionItems)
                {
                    Type wrapper = name == CollectionItems ? typeof(Collection<>) : typeof(ReadOnlyCollection<>);
                    for (Type at = type; at != null; at = at.BaseType)
                        if (at.IsGenericType && at.GetGenericTypeDefinition() == wrapper)
                        {
                            // The one field of the framework class, which holds the list it wraps.
                            Type items = typeof(IList<>).MakeGenericType(at.GetGenericArguments()[0]);
                            FieldInfo held = Array.Find(form.Fields, own => own.DeclaringType == at && own.FieldType == items);
                            if (held != null) return new SavedEntry { Role = Role.WrappedItems, Field = held, Declared = items, Shape = Shape.OfReference };
                        }
                    throw Damaged($"the type {type} has no field {field}");
                }
                KnownNames known = form.Known;
                if (known.Fields.TryGetValue(name, out FieldInfo info) || version < Version && (info = known.Before(name)) != null)
                {
                    Shape own = Shape.Of(info.FieldType);
                    shape ??= own;
                    if (shape.Equals(own)) return new SavedEntry { Role = Role.Field, Field = info, Declared = info.FieldType, Shape = shape, Link = form.LinkFields[Array.IndexOf(form.Fields, info)] };
                    // A scalar that an earlier form saved, of a field that may now hold none.
                    if (version < Version && own.Code == Shape.Nullable && own.Inner.Equals(shape))
                        return new SavedEntry { Role = Role.Field, Field = info, Declared = System.Nullable.GetUnderlyingType(info.FieldType), Shape = shape, Wrapped = true };
                    if (version < Version && known.LetGo(name)) return new SavedEntry { Role = Role.LetGo, Shape = shape };
                    throw Damaged($"the field {field} of {type} is of another shape");
                }
                if (version < Version && shape != null && known.LetGo(name))
                    return new SavedEntry { Role = Role.LetGo, Shape = shape };
                throw Damaged($"the type {type} has no field {field}");
            }
        }
    }
}
