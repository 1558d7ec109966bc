using System;
using System.Collections.Generic;
using System.Drawing;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;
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
            Parts.Store(kept, ref kept.Mixed, new object[] { 1, "two", 3.0, null, kept, Color.Red });
            Parts.Store(other, ref other.Others, new List<Keepsake> { kept, other });
            return kept;
        }

        /// <summary>Whether a keepsake with a value of each kind, and two objects with a scalar of
        /// each kind, save the same bytes through the build's writes as by reflection (two lines,
        /// True or False), then the fields of the scalars that did not come back as they were,
        /// comma-separated (a new str, or 0 with a Python error pending).</summary>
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
                    foreach (var field in typeof(Scalars).GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic))
                        if (!Equals(field.GetValue(was), field.GetValue(back)) && field.Name != nameof(Scalars.Transient) && field.Name != nameof(Scalars.Next))
                            changed.Add(field.Name);
                Keepsake kept = Filled(out _);
                bool keptSame = Persistence.Save(kept).AsSpan().SequenceEqual(Persistence.Save(kept, byReflection: true));
                bool scalarsSame = saved.AsSpan().SequenceEqual(Persistence.Save(scalars, byReflection: true));
                return Callbacks.NewStr(keptSame + "\n" + scalarsSame + "\n" + string.Join(",", changed));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>Whether the presentation saves the same bytes through the build's writes as by
        /// reflection: "same", or where the two part (a new str, or 0 with a Python error pending).</summary>
        public static IntPtr SavedBothWays(IntPtr deck)
        {
            try
            {
                object root = Handles.Target(deck);
                byte[] built = Persistence.Save(root), reflected = Persistence.Save(root, byReflection: true);
                int at = built.AsSpan().CommonPrefixLength(reflected);
                return Callbacks.NewStr(at == built.Length && at == reflected.Length ? "same"
                    : $"they part at byte {at} of {built.Length} (the build's) and {reflected.Length} (reflection's)");
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>
        /// Holds the build's write of every type that a save keeps to reflection: the model's
        /// classes and structs (those of the model's namespaces that can be made) and the framework
        /// structs a saved form names. For each, an object whose saved fields each hold a value of
        /// their own (other objects filled in turn, two levels deep) is saved by reflection, through
        /// the build's writes, and by reflection again. Where `fault` is 1, the scalars' form writes
        /// its enumeration of long as an int, as a faulty write would. The count of types compared,
        /// then one line per type whose write is missing, refused or saves other bytes (a new str,
        /// or 0 with a Python error pending).
        /// </summary>
        public static IntPtr BuildWrites(int fault)
        {
            var write = typeof(Persistence.Form).GetField("write", BindingFlags.Instance | BindingFlags.NonPublic);
            Persistence.Form scalars = Persistence.FormOf(typeof(Scalars));
            // The objects made lie in no presentation, which is no fault of the writes.
            Action<string> strayed = Persistence.Writer.Strayed;
            Persistence.Writer.Strayed = null;
            try
            {
                if (fault == 1)
                    write.SetValue(scalars, (Action<Persistence.Writer, Persistence.Form, object, int, bool>)((writer, form, value, at, overriding) =>
                    {
                        for (int i = 0; i < form.Fields.Length; i++)
                            if (form.Fields[i].FieldType == typeof(Far)) writer.Output.Write((int)(long)(Far)form.Fields[i].GetValue(value));
                            else writer.Field(form, i, form.Fields[i].GetValue(value));
                    }));
                var types = typeof(Persistence).Assembly.GetTypes()
                    .Where(type => Persistence.ModelType(type) && !type.IsInterface && !type.IsEnum && !type.IsAbstract &&
                                   !type.ContainsGenericParameters && !typeof(Exception).IsAssignableFrom(type) &&
                                   !type.IsDefined(typeof(CompilerGeneratedAttribute), false) && !type.FullName.Contains('<') &&
                                   !type.IsByRefLike)
                    .Concat(new[] { typeof(Point), typeof(PointF), typeof(Size), typeof(SizeF), typeof(Rectangle), typeof(RectangleF),
                                    typeof(Color), typeof(KeyValuePair<string, object>), typeof(KeyValuePair<int, Far>) })
                    .Where(type => Persistence.FormOf(type).Kept)
                    .OrderBy(type => type.FullName, StringComparer.Ordinal).ToList();
                var wrong = new List<string>();
                foreach (Type type in types)
                {
                    try
                    {
                        Persistence.BuildWrite(Persistence.FormOf(type));
                        object sample = Sample(type, 1, 0);
                        byte[] reflected = Persistence.Save(sample, byReflection: true);
                        byte[] built = Persistence.Save(sample);
                        if (!built.AsSpan().SequenceEqual(Persistence.Save(sample, byReflection: true)) || !built.AsSpan().SequenceEqual(reflected))
                            wrong.Add(type.FullName + ": the build's write saves other bytes than reflection");
                    }
                    catch (Exception e)
                    {
                        wrong.Add(type.FullName + ": " + e.GetType().Name + ": " + e.Message);
                    }
                }
                return Callbacks.NewStr(string.Join("\n", wrong.Prepend(types.Count.ToString())));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
            finally
            {
                write.SetValue(scalars, null);
                Persistence.Writer.Strayed = strayed;
            }
        }

        /// <summary>What a save of a keepsake holding an exception (a type the build writes no
        /// write of) raises, then what a form whose fields are not those the build's write names
        /// raises, one per line (a new str, or 0 with a Python error pending).</summary>
        public static IntPtr Faults()
        {
            try
            {
                string Raised(Action action)
                {
                    try
                    {
                        action();
                        return "nothing";
                    }
                    catch (Exception e)
                    {
                        return e.GetType().Name + ": " + e.Message;
                    }
                }
                Persistence.Form scalars = Persistence.FormOf(typeof(Scalars));
                var reordered = new Persistence.Form { Type = typeof(Scalars), Kind = scalars.Kind, Fields = scalars.Fields.Reverse().ToArray() };
                return Callbacks.NewStr(Raised(() => Persistence.Save(new Keepsake { Boxed = new PptException("held") })) + "\n" +
                                        Raised(() => Persistence.BuildWrite(reordered)));
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>A value of the type for a saved field, told apart by the seed: a scalar of it, a
        /// text, a boxed number for an object, a short array, an empty collection of the
        /// framework's (a list for an interface of one), and an object or struct of the model with
        /// its own fields filled, up to two levels down; null for any other interface, an abstract
        /// class or a type a save does not keep.</summary>
        private static object Sample(Type type, int seed, int depth)
        {
            if (type == typeof(string)) return "text " + seed;
            if (type == typeof(object)) return seed;
            if (type.IsEnum) return Enum.ToObject(type, seed);
            if (Nullable.GetUnderlyingType(type) is { } under) return Sample(under, seed, depth);
            switch (Type.GetTypeCode(type))
            {
                case TypeCode.Boolean: return seed % 2 == 1;
                case TypeCode.Char: return (char)(0xe0 + seed);
                case TypeCode.SByte: return (sbyte)-seed;
                case TypeCode.Byte: return (byte)(200 + seed);
                case TypeCode.Int16: return (short)(-300 - seed);
                case TypeCode.UInt16: return (ushort)(60000 + seed);
                case TypeCode.Int32: return -70000 - seed;
                case TypeCode.UInt32: return 4000000000u + (uint)seed;
                case TypeCode.Int64: return long.MinValue + seed;
                case TypeCode.UInt64: return ulong.MaxValue - (ulong)seed;
                case TypeCode.Single: return 1.5f + seed;
                case TypeCode.Double: return -2.25 - seed;
                case TypeCode.Decimal: return 12.345m + seed;
                case TypeCode.DateTime: return new DateTime(2000 + seed, 2, 3, 4, 5, 6, DateTimeKind.Utc);
            }
            if (type == typeof(TimeSpan)) return TimeSpan.FromMinutes(seed);
            if (type == typeof(Guid)) return new Guid(seed, 1, 2, new byte[8]);
            // A framework collection's list (a model collection's items) is a list.
            if (type.IsInterface && type.IsGenericType && type.GetGenericArguments().Length == 1 &&
                typeof(List<>).MakeGenericType(type.GetGenericArguments()) is var list && type.IsAssignableFrom(list))
                return Activator.CreateInstance(list);
            if (type.IsInterface || type.IsAbstract || depth > 2 || !Persistence.FormOf(type).Kept) return null;
            if (type.IsArray)
            {
                if (!type.IsSZArray) return null;
                var array = Array.CreateInstance(type.GetElementType(), 2);
                array.SetValue(Sample(type.GetElementType(), seed + 1, depth + 1), 0);
                return array;
            }
            Persistence.Form form = Persistence.FormOf(type);
            if (form.Kind is not (Persistence.Kind.Fields or Persistence.Kind.Struct)) return Activator.CreateInstance(type);
            object value = RuntimeHelpers.GetUninitializedObject(type);
            // A part made on read is left out or written as any object, as the field's write decides
            // alike either way: left unset.
            for (int i = 0; i < form.Fields.Length; i++)
                if (!form.OnReadFields[i]) form.Fields[i].SetValue(value, Sample(form.Fields[i].FieldType, seed + i, depth + 1));
            return value;
        }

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
