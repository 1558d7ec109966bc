using System;
using System.Collections.Generic;
using System.Drawing;
using System.Globalization;
using System.Linq;
using System.Reflection;
using System.Text;

namespace Zelkor.Zeduva.Export
{
    /// <summary>The factory of save options: each call makes new PPTX options.</summary>
    public partial class SaveOptionsFactory
    {
        public IPptxOptions CreatePptxOptions() => new PptxOptions();
    }

    /// <summary>
    /// The settings of a save-options object as the model writes them beside a document it cannot
    /// render: the options' class, then each setting that holds a value, by name in ordinal order
    /// ("Name=value": a text quoted (see <see cref="Quoted"/>), a combination of flags as A|B, a colour as #AARRGGBB, a size as WxH, a list of texts as
    /// ["a","b"], bytes as 0x and their hexadecimal digits, a class ID in its dashed form), and the settings of an
    /// options object that it holds (the layout of notes and comments) as "Holder.Name=value".
    /// Upcasts and settings without a value (a null text or object) are left out. A password is
    /// never written, nor anything made of it: a setting named as one that holds a value reads
    /// "Name=set", whatever the value.
    /// </summary>
    public static class SavedOptions
    {
        public static string Describe(ISaveOptions options)
        {
            if (options == null) return "";
            var settings = new List<string>();
            Collect(options, "", settings, 0);
            return " " + options.GetType().Name + (settings.Count == 0 ? "" : " " + string.Join(" ", settings));
        }

        private static void Collect(object options, string prefix, List<string> settings, int depth)
        {
            var properties = options.GetType().GetProperties(BindingFlags.Public | BindingFlags.Instance)
                .Where(p => p.CanRead && p.GetIndexParameters().Length == 0 && !p.Name.StartsWith("AsI", StringComparison.Ordinal))
                .GroupBy(p => p.Name).Select(g => g.First())
                .OrderBy(p => p.Name, StringComparer.Ordinal);
            foreach (PropertyInfo property in properties)
            {
                object value = property.GetValue(options);
                string text = value != null && IsPassword(property) ? "set" : Text(value);
                if (text != null)
                    settings.Add(prefix + property.Name + "=" + text);
                else if (value != null && depth == 0 && value.GetType().Namespace?.StartsWith("Zelkor.Zeduva", StringComparison.Ordinal) == true)
                    Collect(value, prefix + property.Name + ".", settings, depth + 1);
            }
        }

        private static bool IsPassword(PropertyInfo property) =>
            property.Name.Contains("Password", StringComparison.OrdinalIgnoreCase);

        private static string Text(object value) => value switch
        {
            null => null,
            string s => Quoted(s),
            bool b => b ? "true" : "false",
            Enum e => EnumText(e),
            Color c => "#" + c.ToArgb().ToString("X8", CultureInfo.InvariantCulture),
            Size s => s.Width.ToString(CultureInfo.InvariantCulture) + "x" + s.Height.ToString(CultureInfo.InvariantCulture),
            SizeF s => s.Width.ToString(CultureInfo.InvariantCulture) + "x" + s.Height.ToString(CultureInfo.InvariantCulture),
            string[] a => "[" + string.Join(",", a.Select(t => t == null ? "null" : Text(t))) + "]",
            byte[] b => "0x" + Convert.ToHexString(b),
            Guid g => g.ToString("D"),
            IFormattable f when value.GetType().IsPrimitive || value is decimal => f.ToString(null, CultureInfo.InvariantCulture),
            _ => null,
        };

        /// <summary>A text between double quotes, a backslash before each backslash and quote in it;
        /// a line feed and a carriage return as \n and \r, and any other control character but a
        /// tab, U+FFFE, U+FFFF and a surrogate that is not half of a pair as \u and its four
        /// hexadecimal digits, so that the settings stay on one line and hold nothing that the
        /// XML they may be written into cannot.</summary>
        private static string Quoted(string text)
        {
            var quoted = new StringBuilder("\"", text.Length + 2);
            for (int i = 0; i < text.Length; i++)
            {
                char c = text[i];
                bool pair = char.IsHighSurrogate(c) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1]);
                if (pair) quoted.Append(c).Append(text[++i]);
                else if (c is '\\' or '"') quoted.Append('\\').Append(c);
                else if (c == '\n') quoted.Append("\\n");
                else if (c == '\r') quoted.Append("\\r");
                else if (c < ' ' && c != '\t' || c is '\uFFFE' or '\uFFFF' || char.IsSurrogate(c))
                    quoted.Append("\\u").Append(((int)c).ToString("X4", CultureInfo.InvariantCulture));
                else quoted.Append(c);
            }
            return quoted.Append('"').ToString();
        }

        /// <summary>An enumeration value by its name, or a combination of flags by the names of
        /// its members joined with "|"; a value that no members make up by its number.</summary>
        private static string EnumText(Enum value)
        {
            if (Enum.IsDefined(value.GetType(), value)) return value.ToString();
            long bits = Convert.ToInt64(value, CultureInfo.InvariantCulture), covered = 0;
            var names = new List<string>();
            foreach (Enum member in Enum.GetValues(value.GetType()))
            {
                long one = Convert.ToInt64(member, CultureInfo.InvariantCulture);
                if (one == 0 || (bits & one) != one) continue;
                covered |= one;
                names.Add(member.ToString());
            }
            return covered == bits ? string.Join("|", names) : bits.ToString(CultureInfo.InvariantCulture);
        }
    }
}
