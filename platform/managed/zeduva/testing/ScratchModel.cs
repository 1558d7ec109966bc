using System.IO;

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Streams: reads a lent stream during the call, makes
    /// a managed stream, keeps a stream it is given past the call, fills a caller's buffer, and
    /// names the file enumerations it is given.</summary>
    public sealed class Streams
    {
        public byte[] ReadAll(Stream source)
        {
            using var copy = new MemoryStream();
            source.CopyTo(copy);
            return copy.ToArray();
        }

        public Stream Open(byte[] data) => new MemoryStream(data ?? new byte[0]);

        public void Keep(Stream source) => Kept = source;

        public Stream Kept { get; private set; }

        /// <summary>Fills the caller's buffer with the value; the count of bytes written.</summary>
        public int Fill(System.Span<byte> target, byte value)
        {
            target.Fill(value);
            return target.Length;
        }

        public string Seek(SeekOrigin origin, FileMode mode, FileAccess access) => $"{origin} {mode} {access}";
    }
}

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Sequences: reads lent arrays during the call and
    /// makes managed ones.</summary>
    public sealed class Sequences
    {
        public double Total(double[] values) => System.Linq.Enumerable.Sum(values);

        public string Join(char[] units) => new string(units);

        public string[] Split(string text) => text.Split(' ');

        public string[] Names { get; set; }
    }
}

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Signatures: a list of digital signatures.</summary>
    public sealed class Signatures : System.Collections.Generic.List<Zelkor.Zeduva.IDigitalSignature>
    {
    }
}

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The models of the scratch classes Bag and Walk: lists of digital signatures.</summary>
    public sealed class Bag : System.Collections.Generic.List<Zelkor.Zeduva.IDigitalSignature>
    {
    }

    public sealed class Walk : System.Collections.Generic.List<Zelkor.Zeduva.IDigitalSignature>
    {
    }
}

namespace Zelkor.Zeduva.Scratch
{
    /// <summary>The model of the scratch class Points: a list of chart data points.</summary>
    public sealed class Points : System.Collections.Generic.List<Zelkor.Zeduva.Charts.IChartDataPoint>
    {
    }
}
