using System;
using System.Collections.Generic;
using System.Drawing;
using System.IO;
using System.Linq;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;
using Zelkor.Zeduva.Scratch;

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>A model object with a field of each kind of value that the saved form keeps or
    /// leaves out; it counts the objects its constructor makes.</summary>
    public sealed partial class Keepsake
    {
        public static int Made;

        public Keepsake() => Made++;

        public Dictionary<string, int> Counts;
        public HashSet<Guid> Ids;
        public decimal Price;
        public TimeSpan Span;
        public DateTime When;
        public int? Some, None;
        public ulong Big;
        public char Letter;
        public string Odd;
        public object Boxed;
        public object[] Mixed;
        public KeyValuePair<string, object> Pair;
        public Color Tint;
        public Rectangle Box;
        public List<Keepsake> Others;
        public string Auto { get; private set; } = "auto";
        public readonly int Fixed = 7;
        [NonSerialized] public string Transient = "transient";

        // What is not kept: written as null, or left out.
        public int[,] Grid;
        public object Callback;
        public Stream Data;
        public Type Kind;
        public IntPtr Handle;
        public Bitmap Picture;
        public Coded WithCode;
        public List<Coded> CodedItems;
    }

    /// <summary>A model object with a field of each scalar kind that a save writes straight to its
    /// output, and a few others; partial, so that the build writes the write of its fields (see
    /// FieldWrites).</summary>
    public sealed partial class Scalars
    {
        public bool Flag;
        public char Letter;
        public sbyte Tiny;
        public byte Octet;
        public short Short;
        public ushort Word;
        public int Int;
        public uint Unsigned;
        public long Long;
        public ulong Big;
        public float Single;
        public double Double;
        public decimal Price;
        public ShapeType Kind;
        public Far Wide;
        public int? Some;
        public string Auto { get; private set; }
        public readonly string Fixed;
        [NonSerialized] public string Transient;
        public Scalars Next;

        public Scalars() { }

        public Scalars(int seed)
        {
            Flag = seed % 2 == 1;
            Letter = (char)(0xe9 + seed);
            Tiny = (sbyte)(-5 - seed);
            Octet = (byte)(200 + seed);
            Short = (short)(-300 - seed);
            Word = (ushort)(60000 + seed);
            Int = -70000 - seed;
            Unsigned = 4000000000u + (uint)seed;
            Long = long.MinValue + seed;
            Big = ulong.MaxValue - (ulong)seed;
            Single = 1.5f + seed;
            Double = -2.25 - seed;
            Price = 12.345m + seed;
            Kind = ShapeType.ELLIPSE;
            Wide = Far.Away;
            Some = seed;
            Auto = "auto " + seed;
            Fixed = "fixed " + seed;
            Transient = "transient";
        }
    }

    public enum Far : long { Near = 1, Away = long.MaxValue }

    /// <summary>A model object that holds a delegate.</summary>
    public sealed class Coded
    {
        public Func<int> Code = () => 1;
    }
}

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that save a model object of every kind of value and load it back.</summary>
    public static unsafe class PersistenceProbe
    {
        /// <summary>Writes the digest that closes a saved form of the bytes given into `into` (32
        /// bytes): as a save computes it, or by the model's own SHA-256 alone.</summary>
        public static void Digest(byte* data, int length, byte* into, int ownOnly)
        {
            var bytes = new ReadOnlySpan<byte>(data, length);
            var digest = new Span<byte>(into, FormChecksum.Length);
            if (ownOnly != 0) FormChecksum.Sha256(bytes, digest);
            else FormChecksum.Compute(bytes, digest);
        }

        /// <summary>A keepsake with a value of each kind, and one that refers back to it.</summary>
        private static Keepsake Filled(out Keepsake other)
        {
            other = new Keepsake();
            var kept = new Keepsake
            {
                Counts = new Dictionary<string, int> { ["a"] = 1, ["b"] = 2 },
                Ids = new HashSet<Guid> { new Guid("00112233-4455-6677-8899-aabbccddeeff") },
                Price = 12.345m, Span = TimeSpan.FromMinutes(90), When = new DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind.Utc),
                Some = 5, Big = ulong.MaxValue, Letter = 'é', Odd = "a\ud800b", Boxed = new PointF(1.5f, 2.5f),
                Pair = new KeyValuePair<string, object>("key", ShapeType.ELLIPSE), Tint = Color.FromArgb(10, 20, 30, 40),
                Box = new Rectangle(1, 2, 3, 4), Others = new List<Keepsake> { other },
                Grid = new int[1, 1], Callback = (Func<int>)(() => 2), Data = new MemoryStream(), Kind = typeof(int), Handle = (IntPtr)5,
                Picture = new Bitmap(1, 1), WithCode = new Coded(), CodedItems = new List<Coded> { new Coded() },
                Transient = "changed",
            };
            kept.Mixed = new object[] { 1, "two", 3.0, null, kept, Color.Red };
            other.Others = new List<Keepsake> { kept, other };
            return kept;
        }

        /// <summary>The saved form of a keepsake with a value of each kind and of two objects with a
        /// scalar of each kind (each a new bytes object), with the fields of those objects that did
        /// not come back as they were, one per line.</summary>
        public static IntPtr ValuesSaved()
        {
            try
            {
                var scalars = new Scalars(1) { Next = new Scalars(2) };
                byte[] saved = Persistence.Save(scalars);
                var loaded = new Scalars();
                Persistence.Load(saved, loaded);
                var changed = new List<string>();
                foreach (var (was, back) in new[] { (scalars, loaded), (scalars.Next, loaded.Next) })
                    foreach (var field in typeof(Scalars).GetFields(System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.Public | System.Reflection.BindingFlags.NonPublic))
                        if (!Equals(field.GetValue(was), field.GetValue(back)) && field.Name != nameof(Scalars.Transient) && field.Name != nameof(Scalars.Next))
                            changed.Add(field.Name);
                return Callbacks.NewStr(Convert.ToHexString(Persistence.Save(Filled(out _))) + "\n" + Convert.ToHexString(saved) +
                                        "\n" + string.Join(",", changed));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>The types of the assembly with a write of the build (see FieldWrites): how many
        /// of their forms take it, then, one per line, those whose form refuses it (the fields it
        /// names are not the form's).</summary>
        public static IntPtr WritesOfTheBuild()
        {
            int taken = 0;
            var refused = new List<string>();
            foreach (Type type in WrittenTypes())
                if (Persistence.WrittenAhead(Persistence.FormOf(type)) != null) taken++;
                else refused.Add(type.FullName);
            return Callbacks.NewStr(string.Join("\n", refused.Prepend(taken.ToString())));
        }

        /// <summary>Has the form of each type with a write of the build write its fields by
        /// reflection from now on, as a type with none is written.</summary>
        public static void WriteByReflection()
        {
            foreach (Type type in WrittenTypes()) Persistence.FormOf(type).ByReflection();
        }

        private static IEnumerable<Type> WrittenTypes() =>
            typeof(Persistence).Assembly.GetTypes().Where(type => !type.ContainsGenericParameters && FieldWrites.Of(type, out _) != null);

        /// <summary>
        /// Saves a keepsake that another one refers back to, loads the saved form into a new
        /// keepsake, and describes the loaded one in lines (a new str, or 0 with a Python error
        /// pending).
        /// </summary>
        public static IntPtr RoundTrip()
        {
            try
            {
                Keepsake kept = Filled(out Keepsake other);
                byte[] data = Persistence.Save(kept);
                var loaded = new Keepsake();
                int made = Keepsake.Made;
                Persistence.Load(data, loaded);
                var back = loaded.Others[0];
                string[] lines =
                {
                    string.Join(",", loaded.Counts.Select(pair => pair.Key + "=" + pair.Value)),
                    string.Join(",", loaded.Ids) + " " + loaded.Price + " " + loaded.Span + " " + loaded.When.ToString("O"),
                    $"{loaded.Some} {loaded.None == null} {loaded.Big} {loaded.Letter} {loaded.Odd == kept.Odd} {loaded.Boxed}",
                    string.Join(",", loaded.Mixed.Select(item => item == null ? "null" : item == loaded ? "self" : item.ToString())),
                    $"{loaded.Pair} {loaded.Tint} {loaded.Box} {loaded.Transient}",
                    // The other keepsake was made without its constructor: its fields are the saved ones.
                    $"{back.Auto} {back.Fixed} {back.Transient ?? "null"}",
                    $"{ReferenceEquals(back.Others[0], loaded)} {ReferenceEquals(back.Others[1], back)} {back != other}",
                    $"{loaded.Grid == null} {loaded.Callback == null} {loaded.Data == null} {loaded.Kind == null} " +
                    $"{loaded.Handle} {loaded.Picture == null} {loaded.WithCode == null} {loaded.CodedItems[0] == null}",
                    $"made {Keepsake.Made - made}",
                };
                return Callbacks.NewStr(string.Join("\n", lines));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }
    }
}
