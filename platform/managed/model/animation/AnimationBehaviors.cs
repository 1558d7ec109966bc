using System;
using System.Collections.Generic;
using System.Reflection;

namespace Zelkor.Zeduva.Animation
{
    /// <summary>A behaviour carries a timing of its own from the start; assigning one replaces it.
    /// It lies where the list of behaviours that took it lies.</summary>
    public partial class Behavior
    {
        public Behavior() => Timing = new Timing { Owner = this };

        public ITiming Timing { get; set => Parts.Store(this, ref field, value); }
    }

    /// <summary>A behaviour's properties found and added by their value strings.</summary>
    public partial class BehaviorPropertyCollection
    {
        /// <summary>Adds the property of that value: a predefined one, a custom one made before,
        /// or a new custom one.</summary>
        public void Add(string propertyValue)
        {
            if (propertyValue == null) throw new ArgumentNullException(nameof(propertyValue));
            Add(BehaviorProperty.GetOrCreateByValue(propertyValue));
        }

        /// <summary>The position of the first property of that value, -1 when there is none.</summary>
        public int IndexOf(string propertyValue) => FindIndex(p => p != null && p.Value == propertyValue);
    }

    /// <summary>
    /// An animated property, known by its value string. There is one object per value: the 119
    /// predefined properties, and the custom ones, made on first request by a value that is not
    /// predefined. Two properties are equal when their values and kinds are, so that a property
    /// read back from a saved deck still finds its like in a collection. Properties sort by their
    /// value strings.
    /// </summary>
    [Shared]
    public sealed partial class BehaviorProperty : IBehaviorProperty, IComparable
    {
        private static readonly object gate = new object();
        private static readonly Dictionary<string, BehaviorProperty> known = new Dictionary<string, BehaviorProperty>();

        static BehaviorProperty()
        {
            // The predefined properties first, so that asking for one by its value never makes
            // a custom property of the same value.
            foreach (var field in typeof(BehaviorProperty).GetProperties(BindingFlags.Public | BindingFlags.Static))
            {
                if (field.PropertyType == typeof(BehaviorProperty)) field.GetValue(null);
            }
        }

        private BehaviorProperty(string value, bool isCustom)
        {
            Value = value;
            IsCustom = isCustom;
        }

        public string Value { get; }
        public bool IsCustom { get; }

        /// <summary>The property of that value, made as a custom one when there is none yet; null
        /// for a null value.</summary>
        public static BehaviorProperty GetOrCreateByValue(string propertyValue)
        {
            if (propertyValue == null) return null;
            return Of(propertyValue, true);
        }

        private static BehaviorProperty Predefined(string value) => Of(value, false);

        private static BehaviorProperty Of(string value, bool custom)
        {
            lock (gate)
            {
                if (!known.TryGetValue(value, out var property))
                {
                    property = new BehaviorProperty(value, custom);
                    known.Add(value, property);
                }
                return property;
            }
        }

        public override bool Equals(object obj) =>
            obj is BehaviorProperty other && other.Value == Value && other.IsCustom == IsCustom;

        public override int GetHashCode() => HashCode.Combine(Value, IsCustom);

        public int CompareTo(object obj)
        {
            if (obj is not BehaviorProperty other) throw new ArgumentException("a behaviour property compares with behaviour properties only");
            int order = string.CompareOrdinal(Value, other.Value);
            return order != 0 ? order : IsCustom.CompareTo(other.IsCustom);
        }

        public override string ToString() => Value;

        public static BehaviorProperty PptX => Predefined("ppt_x");
        public static BehaviorProperty PptY => Predefined("ppt_y");
        public static BehaviorProperty PptW => Predefined("ppt_w");
        public static BehaviorProperty PptH => Predefined("ppt_h");
        public static BehaviorProperty PptC => Predefined("ppt_c");
        public static BehaviorProperty PptR => Predefined("ppt_r");
        public static BehaviorProperty XShear => Predefined("xShear");
        public static BehaviorProperty YShear => Predefined("yShear");
        public static BehaviorProperty Image => Predefined("image");
        public static BehaviorProperty ScaleX => Predefined("scaleX");
        public static BehaviorProperty ScaleY => Predefined("scaleY");
        public static BehaviorProperty R => Predefined("r");
        public static BehaviorProperty StyleOpacity => Predefined("style.opacity");
        public static BehaviorProperty StyleRotation => Predefined("style.rotation");
        public static BehaviorProperty StyleVisibility => Predefined("style.visibility");
        public static BehaviorProperty StyleColor => Predefined("style.color");
        public static BehaviorProperty StyleFontSize => Predefined("style.fontSize");
        public static BehaviorProperty StyleFontWeight => Predefined("style.fontWeight");
        public static BehaviorProperty StyleFontStyle => Predefined("style.fontStyle");
        public static BehaviorProperty StyleFontFamily => Predefined("style.fontFamily");
        public static BehaviorProperty StyleTextEffectEmboss => Predefined("style.textEffectEmboss");
        public static BehaviorProperty StyleTextShadow => Predefined("style.textShadow");
        public static BehaviorProperty StyleTextTransform => Predefined("style.textTransform");
        public static BehaviorProperty StyleTextDecorationUnderline => Predefined("style.textDecorationUnderline");
        public static BehaviorProperty StyleTextEffectOutline => Predefined("style.textEffectOutline");
        public static BehaviorProperty StyleTextDecorationLineThrough => Predefined("style.textDecorationLineThrough");
        public static BehaviorProperty StyleSRotation => Predefined("style.sRotation");
        public static BehaviorProperty ImageDataCropTop => Predefined("imageData.cropTop");
        public static BehaviorProperty ImageDataCropBottom => Predefined("imageData.cropBottom");
        public static BehaviorProperty ImageDataCropLeft => Predefined("imageData.cropLeft");
        public static BehaviorProperty ImageDataCropRight => Predefined("imageData.cropRight");
        public static BehaviorProperty ImageDataGain => Predefined("imageData.gain");
        public static BehaviorProperty ImageDataBlacklevel => Predefined("imageData.blacklevel");
        public static BehaviorProperty ImageDataGamma => Predefined("imageData.gamma");
        public static BehaviorProperty ImageDataGrayscale => Predefined("imageData.grayscale");
        public static BehaviorProperty ImageDataChromakey => Predefined("imageData.chromakey");
        public static BehaviorProperty FillOn => Predefined("fill.on");
        public static BehaviorProperty FillType => Predefined("fill.type");
        public static BehaviorProperty FillOpacity => Predefined("fill.opacity");
        public static BehaviorProperty FillColor2 => Predefined("fill.color2");
        public static BehaviorProperty FillMethod => Predefined("fill.method");
        public static BehaviorProperty FillOpacity2 => Predefined("fill.opacity2");
        public static BehaviorProperty FillAngle => Predefined("fill.angle");
        public static BehaviorProperty FillFocus => Predefined("fill.focus");
        public static BehaviorProperty FillFocusPositionX => Predefined("fill.focusPositionX");
        public static BehaviorProperty FillFocusPositionY => Predefined("fill.focusPositionY");
        public static BehaviorProperty FillFocusSizeX => Predefined("fill.focusSizeX");
        public static BehaviorProperty FillFocusSizeY => Predefined("fill.focusSizeY");
        public static BehaviorProperty StrokeOn => Predefined("stroke.on");
        public static BehaviorProperty StrokeColor => Predefined("stroke.color");
        public static BehaviorProperty StrokeWeight => Predefined("stroke.weight");
        public static BehaviorProperty StrokeOpacity => Predefined("stroke.opacity");
        public static BehaviorProperty StrokeLineStyle => Predefined("stroke.lineStyle");
        public static BehaviorProperty StrokeDashStyle => Predefined("stroke.dashStyle");
        public static BehaviorProperty StrokeFillType => Predefined("stroke.fillType");
        public static BehaviorProperty StrokeSrc => Predefined("stroke.src");
        public static BehaviorProperty StrokeColor2 => Predefined("stroke.color2");
        public static BehaviorProperty StrokeImageSizeX => Predefined("stroke.imageSizeX");
        public static BehaviorProperty StrokeImageSizeY => Predefined("stroke.imageSizeY");
        public static BehaviorProperty StrokeStartArrow => Predefined("stroke.startArrow");
        public static BehaviorProperty StrokeEndArrow => Predefined("stroke.endArrow");
        public static BehaviorProperty StrokeStartArrowWidth => Predefined("stroke.startArrowWidth");
        public static BehaviorProperty StrokeStartArrowLength => Predefined("stroke.startArrowLength");
        public static BehaviorProperty StrokeEndArrowWidth => Predefined("stroke.endArrowWidth");
        public static BehaviorProperty StrokeEndArrowLength => Predefined("stroke.endArrowLength");
        public static BehaviorProperty ShadowOn => Predefined("shadow.on");
        public static BehaviorProperty ShadowType => Predefined("shadow.type");
        public static BehaviorProperty ShadowColor => Predefined("shadow.color");
        public static BehaviorProperty ShadowColor2 => Predefined("shadow.color2");
        public static BehaviorProperty ShadowOpacity => Predefined("shadow.opacity");
        public static BehaviorProperty ShadowOffsetX => Predefined("shadow.offsetX");
        public static BehaviorProperty ShadowOffsetY => Predefined("shadow.offsetY");
        public static BehaviorProperty ShadowOffset2X => Predefined("shadow.offset2X");
        public static BehaviorProperty ShadowOffset2Y => Predefined("shadow.offset2Y");
        public static BehaviorProperty ShadowOriginX => Predefined("shadow.originX");
        public static BehaviorProperty ShadowOriginY => Predefined("shadow.originY");
        public static BehaviorProperty ShadowMatrixXtoX => Predefined("shadow.matrixXtoX");
        public static BehaviorProperty ShadowMatrixXtoY => Predefined("shadow.matrixXtoY");
        public static BehaviorProperty ShadowMatrixYtoX => Predefined("shadow.matrixYtoX");
        public static BehaviorProperty ShadowMatrixYtoY => Predefined("shadow.matrixYtoY");
        public static BehaviorProperty ShadowMatrixPerspectiveX => Predefined("shadow.matrixPerspectiveX");
        public static BehaviorProperty ShadowMatrixPerspectiveY => Predefined("shadow.matrixPerspectiveY");
        public static BehaviorProperty SkewOn => Predefined("skew.on");
        public static BehaviorProperty SkewOffsetX => Predefined("skew.offsetX");
        public static BehaviorProperty SkewOffsetY => Predefined("skew.offsetY");
        public static BehaviorProperty SkewOriginX => Predefined("skew.originX");
        public static BehaviorProperty SkewOriginY => Predefined("skew.originY");
        public static BehaviorProperty SkewMatrixXtoX => Predefined("skew.matrixXtoX");
        public static BehaviorProperty SkewMatrixXtoY => Predefined("skew.matrixXtoY");
        public static BehaviorProperty SkewMatrixYtoX => Predefined("skew.matrixYtoX");
        public static BehaviorProperty SkewMatrixYtoY => Predefined("skew.matrixYtoY");
        public static BehaviorProperty SkewMatrixPerspectiveX => Predefined("skew.matrixPerspectiveX");
        public static BehaviorProperty SkewMatrixPerspectiveY => Predefined("skew.matrixPerspectiveY");
        public static BehaviorProperty ExtrusionOn => Predefined("extrusion.on");
        public static BehaviorProperty ExtrusionType => Predefined("extrusion.type");
        public static BehaviorProperty ExtrusionRender => Predefined("extrusion.render");
        public static BehaviorProperty ExtrusionViewPointOriginX => Predefined("extrusion.viewPointOriginX");
        public static BehaviorProperty ExtrusionViewPointOriginY => Predefined("extrusion.viewPointOriginY");
        public static BehaviorProperty ExtrusionViewPointX => Predefined("extrusion.viewPointX");
        public static BehaviorProperty ExtrusionViewPointY => Predefined("extrusion.viewPointY");
        public static BehaviorProperty ExtrusionViewPointZ => Predefined("extrusion.viewPointZ");
        public static BehaviorProperty ExtrusionPlane => Predefined("extrusion.plane");
        public static BehaviorProperty ExtrusionSkewAngle => Predefined("extrusion.skewAngle");
        public static BehaviorProperty ExtrusionSkewAmt => Predefined("extrusion.skewAmt");
        public static BehaviorProperty ExtrusionBackDepth => Predefined("extrusion.backDepth");
        public static BehaviorProperty ExtrusionForeDepth => Predefined("extrusion.foreDepth");
        public static BehaviorProperty ExtrusionOrientationX => Predefined("extrusion.orientationX");
        public static BehaviorProperty ExtrusionOrientationY => Predefined("extrusion.orientationY");
        public static BehaviorProperty ExtrusionOrientationZ => Predefined("extrusion.orientationZ");
        public static BehaviorProperty ExtrusionOrientationAngle => Predefined("extrusion.orientationAngle");
        public static BehaviorProperty ExtrusionColor => Predefined("extrusion.color");
        public static BehaviorProperty ExtrusionRotationAngleX => Predefined("extrusion.rotationAngleX");
        public static BehaviorProperty ExtrusionRotationAngleY => Predefined("extrusion.rotationAngleY");
        public static BehaviorProperty ExtrusionLockRotationCenter => Predefined("extrusion.lockRotationCenter");
        public static BehaviorProperty ExtrusionAutoRotationCenter => Predefined("extrusion.autoRotationCenter");
        public static BehaviorProperty ExtrusionRotationCenterX => Predefined("extrusion.rotationCenterX");
        public static BehaviorProperty ExtrusionRotationCenterY => Predefined("extrusion.rotationCenterY");
        public static BehaviorProperty ExtrusionRotationCenterZ => Predefined("extrusion.rotationCenterZ");
        public static BehaviorProperty ExtrusionColorMode => Predefined("extrusion.colorMode");
    }
}
